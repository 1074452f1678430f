#pragma once

#include "core/popups/UIPopupPanel.h"

class UIQuestContentsPage;

/// The frame around the quest page, with its close button and, for the normal quests, the way to the masters and the
/// rush.
class PanelPopupQuest final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    Ref<UIQuestContentsPage> Page() const { return m_QuestPage; }

    void OnBackButton() override { OutNow(); }

protected:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;

private:
    void OnClickFunction(SceneObject& clicked);
    void OnClickMaster();
    void OnClickRush();

    Ref<SceneObject> m_QuestBtn, BtnMaster, BtnRush, BtnClose;
    Refs<SceneObject> ToggleArray, PageArray;
    Ref<UIQuestContentsPage> m_QuestPage;
    int m_unlockLevel = -1;
    std::string m_rushLockText;
};
