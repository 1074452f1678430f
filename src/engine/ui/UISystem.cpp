/*
 * Makes the root on demand and runs input, layout, drawing and touch tests over its tree.
 * ListWidgets flattens the tree into m_entries, back to front, with the alpha, clip and depths
 * that each widget inherits. Draw paints that list forwards and FrontmostAt searches it backwards,
 * so what is drawn on top is touched first. FrontmostAt reads the list as it stands, so
 * ListWidgets has to run before it. Until the root exists, layout and drawing do nothing and touch
 * tests find nothing.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/DrawPanel.h"
#include "engine/ui/Translator.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/containers/CenterOnChild.h"
#include "engine/ui/containers/ScrollView.h"
#include "engine/ui/containers/UITable.h"
#include "engine/ui/layout/UILayout.h"
#include "engine/ui/paint/UIAtlas.h"
#include "engine/ui/paint/UIPainter.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextInput.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "engine/ui/widgets/Toggle.h"

UISystem::UISystem() : m_input(std::make_unique<UIInput>()), m_painter(std::make_unique<UIPainter>()) {}

// Defined here because the header only declares UIInput and UIPainter, while deleting them through
// unique_ptr needs their full types.
UISystem::~UISystem() = default;

UIRoot& UISystem::Root() {
    if (m_root) return *m_root;
    // Stacked popups stand far in front of the camera's own place.
    constexpr float kReach = 100;
    constexpr int kAfterOtherCameras = 100;
    SceneObject& top = Scene::Instance().CreateObject("UICamera", false);
    top.SetLayer(Layer::UI);
    Camera& camera = top.AddComponent<Camera>();
    camera.IsOrthographic = true;
    camera.Near = -kReach;
    camera.Far = kReach;
    camera.Depth = kAfterOtherCameras;
    camera.Layers = {LayerMask(Layer::UI)};

    m_root = top.CreateChild("UIRoot").AddComponent<UIRoot>();
    // The camera sees two world units from top to bottom, so this makes the layout's height fill
    // it: for a height of 1000, one unit is 0.002.
    m_root->Object().SetLocalScale(Vec3(2.0f / Screen::kLayoutSize.y));
    m_root->SetWidth(Screen::kLayoutSize.x);
    m_root->SetHeight(Screen::kLayoutSize.y);
    // Switched on only once the camera and the root have all their settings.
    top.SetActive(true);
    return *m_root;
}

void UISystem::HandleInput() {
    // Send guards each handler by itself; this guard also covers the widgets' own callbacks, such
    // as OnTap and OnDrag.
    Scene::Instance().Guarded([this] { m_input->Run(); });
}

void UISystem::LayOut() {
    if (m_root) UILayout::Run(*m_root);
}

void UISystem::Draw(Canvas& canvas) {
    if (!m_root) return;
    // Outlines and the last line of a text reach a little beyond their widget.
    constexpr float kOverhang = 16;
    // Room enough for a fresh start and then growing from the first size to the largest.
    constexpr int kMostAttempts = 5;
    // Makes up for rounding, as the comparison with the screen is exact: on a width of 800, a
    // widget from 0.2 to 799.9 grows past both edges and is cut back to 0 and 800. Under a smaller
    // clip it cannot match.
    constexpr float kHalfPixel = 0.5f;
    UIAtlas& atlas = UIAtlas::Instance();
    const UIRect screen{.max = Screen::Instance().Size()};
    // If the atlas is full after a pass, all that was painted is dropped and painted again once
    // room has been made. After the last attempt the result is submitted as it is.
    for (int attempt = 0; attempt == 0 || (atlas.IsFull() && attempt < kMostAttempts); ++attempt) {
        if (atlas.IsFull()) atlas.MakeRoom();
        m_painter->Clear();
        for (const Entry& entry : ListWidgets()) {
            Widget& widget = *entry.widget;
            if (entry.alpha <= 0 || widget.ScreenRect().Grown(kOverhang).Intersection(entry.clip).IsEmpty()) continue;
            m_painter->Begin(widget.Object().LocalToWorld(), entry.alpha, entry.clip);
            // What lies under a widget that fills the screen, as a popup's dim does, is kept while it holds still.
            m_painter->SetCovers(widget.ScreenRect().Grown(kHalfPixel).Intersection(entry.clip) == screen);
            widget.Paint(*m_painter);
            m_painter->SetCovers(false);
        }
    }
    atlas.EndFrame();
    m_painter->Submit(canvas);
}

Ref<Widget> UISystem::HitTest(Vec2 pixels) {
    ListWidgets();
    return FrontmostAt(pixels);
}

std::vector<UISystem::Touchable> UISystem::Touchables() {
    std::vector<Touchable> found;
    for (const Entry& entry : ListWidgets()) {
        const Widget& widget = *entry.widget;
        // A blocker alone only swallows the touch.
        if (!widget.Object().Handlers() && (!widget.TakesTouches() || widget.BlocksTouches)) continue;
        const UIRect area = widget.ScreenRect().Intersection(entry.clip);
        if (entry.alpha <= 0 || area.IsEmpty()) continue;
        // HitTest would rebuild the list that this loop is walking, so the search is called
        // directly. A hit on something inside the widget counts as reaching it.
        const Widget* hit = FrontmostAt(area.Center());
        if (hit && (hit == &widget || hit->Object().IsInside(widget.Object()))) {
            found.push_back({entry.widget, area.Center()});
        }
    }
    return found;
}

Widget* UISystem::FrontmostAt(Vec2 pixels) const {
    const auto hit = std::find_if(m_entries.rbegin(), m_entries.rend(), [&](const Entry& entry) {
        const Widget& widget = *entry.widget;
        // What has faded out lets touches through, unless it is there to block them.
        if (!widget.TakesTouches() || (entry.alpha <= 0 && !widget.BlocksTouches)) return false;
        // The margin is in layout units: 10 at a scale of 2 adds 20 pixels on each side. The clip
        // is applied afterwards, so the margin cannot reach beyond it.
        const float margin = widget.TouchMargin * Screen::Instance().Scale();
        const UIRect area = widget.ScreenRect().Grown(margin).Intersection(entry.clip);
        // Contains includes the borders, so an area of no width would still catch points on its
        // line without the first test.
        return !area.IsEmpty() && area.Contains(pixels);
    });
    return hit == m_entries.rend() ? nullptr : hit->widget;
}

const std::vector<UISystem::Entry>& UISystem::ListWidgets() {
    m_entries.clear();
    if (m_root && m_root->ActiveInHierarchy()) {
        List(m_root->Object(), {.alpha = 1, .clip = {.max = Screen::Instance().Size()}});
    }
    // The panel decides first: depth 50 on panel 1 lies under depth 0 on panel 2. The sort must be
    // stable, because equal depths rely on the tree's order, where a child follows its parent.
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.panelDepth, a.depth) < std::tie(b.panelDepth, b.depth);
    });
    return m_entries;
}

// `inherited` is passed by value, so what a widget changes reaches its descendants but not its
// siblings.
void UISystem::List(const SceneObject& object, Entry inherited) {
    if (Widget* widget = object.TryComponent<Widget>()) {
        const bool isPanel = dynamic_cast<DrawPanel*>(widget) != nullptr;
        inherited.widget = widget;
        inherited.alpha *= widget->Alpha();
        // A panel replaces the inherited panel depth and starts again at 0 inside. Other depths
        // add up: a widget of depth 3 in one of depth 2 sorts at 5.
        if (isPanel) inherited.panelDepth = widget->Depth();
        inherited.depth = isPanel ? 0 : inherited.depth + widget->Depth();
        m_entries.push_back(inherited);
        // Follows the push, so a widget is not cut by its own rectangle, only what is below it.
        if (widget->Clips) inherited.clip = inherited.clip.Intersection(widget->ScreenRect());
    }
    for (const auto& child : object.Children()) {
        if (child->ActiveSelf()) List(*child, inherited);
    }
}

int UISystem::LanguageRevision() {
    // Looked up at each call, since a translator may be provided late or replaced. A new one
    // raises the number at once, so that texts made without it are redone; comparing with the last
    // one keeps it from being subscribed to again in each call.
    if (Translator* translator = World::Current().Find<Translator>(); translator && translator != m_translator) {
        m_translator = translator;
        translator->Changed.Add(this, [this] { ++m_languageRevision; });
        ++m_languageRevision;
    }
    return m_languageRevision;
}

void RegisterWidgets() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Add<Widget, DrawPanel, Sprite, TextureWidget, Label, TextInput, Row, Column, Grid, Button, ProgressBar,
                 Slider, Toggle, ScrollView, CenterOnChild>();
    registry.AddAs<UITable>("Table");
}
