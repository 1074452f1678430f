#include "tackle/screens/UILureList.h"

#include "core/audio/AudioManager.h"
#include "engine/ui/containers/CenterOnChild.h"
#include "engine/ui/containers/ScrollView.h"

void UILureList::Bind(Binder& bind) {
    bind(FIELD(m_FishScroll), FIELD(m_FishGrid), FIELD(m_FishContents), FIELD(m_Center), FIELD(m_ListTop),
         FIELD(m_ListBottom), FIELD(m_ListCenterTarget), FIELD(m_FishSelectClip));
}

void UILureList::OnWake() {
    m_FishScroll->onDragStarted.Add(this, &UILureList::OnDragStart);
    m_FishScroll->onDragFinished.Add(this, &UILureList::OnDragStop);
    m_Center->onCenter.Add(this, &UILureList::OnCenter);
    m_FishList.SetTemplate(m_FishContents, m_FishGrid);
}

bool UILureList::IsReady() const { return m_FishScroll && m_FishList.IsReady(); }

Routine UILureList::SetTargetPosition() {
    constexpr float kWaitSeconds = 0.1f;
    co_await Seconds{kWaitSeconds};
    if (!m_ListCenterTarget || !m_ListTop || !m_ListBottom) co_return;
    const Vec3 top = m_ListTop->LocalPosition(), bottom = m_ListBottom->LocalPosition();
    m_ListCenterTarget->SetLocalPosition({bottom.x, bottom.y + (top.y - bottom.y) * 0.5f, bottom.z});
}

Routine UILureList::CenterOnIndex(int index) {
    co_await EndOfFrame{};
    const Ref<UILureFishProperty> cell = m_FishList.At(index);
    if (m_Center && cell) m_Center->CenterOn(cell->Object());
}

void UILureList::CenterOn(SceneObject& card) { m_Center->CenterOn(card); }

Ref<UILureFishProperty> UILureList::CellAtMiddle() const {
    const Ref<Widget> marker = m_ListCenterTarget->GetComponent<Widget>();
    const Vec2 middle = marker ? marker->ScreenRect().Center() : m_FishScroll->ScreenRect().Center();
    for (const Ref<UILureFishProperty>& cell : m_FishList.Cells()) {
        const Ref<Widget> area = cell ? cell->GetComponent<Widget>() : nullptr;
        if (area && cell->ActiveInHierarchy() && area->ScreenRect().Contains(middle)) return cell;
    }
    return nullptr;
}

void UILureList::PlaySelectSound() { AudioManager::Instance().PlayAudioClip(m_FishSelectClip); }

void UILureList::FadeAllBut(const Ref<UILureFishProperty>& kept) {
    for (const Ref<UILureFishProperty>& cell : m_FishList.Cells()) {
        if (cell && cell->ActiveInHierarchy() && cell != kept) cell->OnLevelUpAni();
    }
}
