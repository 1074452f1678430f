/*
 * Shows which beginner-quest steps can be chosen, through three parallel lists of buttons, locks
 * and backgrounds where step n sits at index n - 1. Whether a step is open is not stored apart:
 * SetOpen writes it to the button's interactable flag and IsOpen reads it back. SetOpen repaints
 * the backgrounds, so Select has to follow it for the yellow one to show.
 */
#include "quests/screens/tutorial/UITutorialQuestSteps.h"

#include "core/localisation/Localization.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "refdata/tables/CReferenceManager.h"

namespace {

constexpr std::string_view kOn = "Quest_Btn_On";
constexpr std::string_view kOff = "Quest_Btn_Off";
constexpr std::string_view kSelected = "Quest_Btn_Yellow";

bool HasButton(int step) { return step >= 1 && step <= UITutorialQuestSteps::kStepCount; }

}  // namespace

void UITutorialQuestSteps::Bind(Binder& bind) {
    bind(FIELD(m_BtnLabel), FIELD(goBtnLock), FIELD(goBtnTutorialStep), FIELD(spBtnTutorialStep));
}

void UITutorialQuestSteps::OnWake() {
    for (size_t i = 0; i < goBtnTutorialStep.size(); ++i) {
        const int step = static_cast<int>(i) + 1;
        goBtnTutorialStep[i]->OnClick(this, [this, step](SceneObject&) {
            if (IsOpen(step)) onClickStep(step);
        });
    }
}

void UITutorialQuestSteps::SetLabels(int questGroupListID) {
    const auto* rows = CReferenceManager::Instance().FindRefQuestGroupList(questGroupListID);
    if (!rows) return;
    // Stops at the shortest of the table rows, the labels and the six steps, so a longer table is
    // cut off.
    for (size_t i = 0; i < rows->size() && i < m_BtnLabel.size() && i < kStepCount; ++i)
        m_BtnLabel[i]->SetText(Localize((*rows)[i]->QuestName));
}

void UITutorialQuestSteps::SetAllOn() {
    for (int step = 1; step <= kStepCount; ++step) SetSprite(step, kOn);
}

// With current at 3, buttons 1 to 3 open and 4 to 6 lock; 0 locks all six.
void UITutorialQuestSteps::SetOpen(int current) {
    for (int step = 1; step <= kStepCount; ++step) {
        const bool open = step <= current;
        const size_t i = step - 1;
        if (i < goBtnTutorialStep.size()) goBtnTutorialStep[i]->SetInteractable(open);
        if (i < goBtnLock.size()) goBtnLock[i]->SetActive(!open);
        SetSprite(step, open ? kOn : kOff);
    }
}

// The old button is restored first, so choosing the same step twice still ends in yellow.
void UITutorialQuestSteps::Select(int previous, int step) {
    if (HasButton(previous)) SetSprite(previous, IsOpen(previous) ? kOn : kOff);
    if (HasButton(step)) SetSprite(step, kSelected);
}

bool UITutorialQuestSteps::IsOpen(int step) const {
    const size_t i = step - 1;
    return HasButton(step) && i < goBtnTutorialStep.size() && goBtnTutorialStep[i]->IsInteractable();
}

std::string UITutorialQuestSteps::SpriteOf(int step) const {
    const size_t i = step - 1;
    return HasButton(step) && i < spBtnTutorialStep.size() && spBtnTutorialStep[i] ? spBtnTutorialStep[i]->SpriteName()
                                                                                   : std::string();
}

void UITutorialQuestSteps::SetSprite(int step, std::string_view sprite) {
    // Step 0 wraps to the largest size_t here, which the size test below turns away.
    const size_t i = step - 1;
    if (i < spBtnTutorialStep.size()) spBtnTutorialStep[i]->SetSpriteName(sprite);
}
