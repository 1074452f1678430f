#pragma once

#include <memory>
#include <vector>

#include "base/World.h"
#include "engine/ui/Widget.h"

class Canvas;
class Translator;
class UIInput;
class UIPainter;
class UIRoot;

/// Runs the widget kit of one world. The engine calls `HandleInput`, `LayOut` and `Draw` in each frame.
class UISystem : public Singleton<UISystem> {
public:
    UISystem();
    ~UISystem();

    UIRoot& Root();

    void HandleInput();
    void LayOut();
    void Draw(Canvas& canvas);

    /// The frontmost widget that takes a touch at these pixels of the screen.
    Ref<Widget> HitTest(Vec2 pixels);
    /// A widget that answers a touch, and the pixels at which a touch now reaches it.
    struct Touchable {
        Ref<Widget> widget;
        Vec2 pixels;
    };
    /// Every widget that a touch at the middle of its visible part would reach now, back to front.
    std::vector<Touchable> Touchables();

    /// Changes whenever terms have to be translated again.
    int LanguageRevision();

    /// Any button or toggle was tapped: the place for a click sound.
    Event<SceneObject&> Tapped;

private:
    /// A widget with what it inherits from those around it.
    struct Entry {
        Widget* widget;
        int panelDepth;
        int depth;
        float alpha;
        UIRect clip;
    };

    /// Back to front.
    const std::vector<Entry>& ListWidgets();
    /// Of the widgets listed last.
    Widget* FrontmostAt(Vec2 pixels) const;
    void List(const SceneObject& object, Entry inherited);

    Ref<UIRoot> m_root;
    std::unique_ptr<UIInput> m_input;
    std::unique_ptr<UIPainter> m_painter;
    std::vector<Entry> m_entries;
    const Translator* m_translator = nullptr;
    int m_languageRevision = 0;
};

/// Lets layouts name the widgets.
void RegisterWidgets();
