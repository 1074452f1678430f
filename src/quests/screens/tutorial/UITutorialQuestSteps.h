#pragma once

#include "base/Event.h"
#include "core/SceneComponent.h"

class Button;
class Label;
class Sprite;

/// The six step buttons of the beginner quests: open up to the step being played, locked beyond it, and the one
/// chosen picked out in yellow. A tap on an open button tells the owner which step it is.
class UITutorialQuestSteps : public SceneComponent {
public:
    static constexpr int kStepCount = 6;

    void Bind(Binder& bind) override;

    /// Names the buttons after the first rows of the quest-group list; without the list they keep their names.
    void SetLabels(int questGroupListID);
    /// Every button in its plain open look.
    void SetAllOn();
    /// Buttons 1 to `current` open, the others locked.
    void SetOpen(int current);
    /// Puts the button of `previous` back to its plain look and picks out that of `step`; a step outside 1 to 6 has
    /// no button.
    void Select(int previous, int step);

    bool IsOpen(int step) const;
    /// The background of a step's button; empty outside 1 to 6.
    std::string SpriteOf(int step) const;

    /// With the step, 1 to 6, of an open button.
    Callback<int> onClickStep;

protected:
    void OnWake() override;

private:
    void SetSprite(int step, std::string_view sprite);

    Refs<Label> m_BtnLabel;
    Refs<SceneObject> goBtnLock;
    Refs<Button> goBtnTutorialStep;
    Refs<Sprite> spBtnTutorialStep;
};
