#pragma once

#include "base/Event.h"
#include "base/time/DateTime.h"
#include "core/SceneComponent.h"

class Label;
class Sprite;
struct CRefQuestGroupList;

/// One group button of the quest page: a daily day or a season group. A day still to come is locked and says, for a
/// moment, when it starts; a day gone by has a look of its own.
class UIQuestBtnSlot : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    void InitBtn(const CRefQuestGroupList* info, int index, bool isLock, Callback<int> action, bool isRefresh);
    void SetBtnActive(bool isActive);
    void SetBtnBack(bool isClick);

    const CRefQuestGroupList* GroupInfo() const { return m_GroupInfo; }
    bool IsLock() const { return m_isLock; }
    bool IsPrevDaily() const { return m_IsPrvDaily; }
    Ref<Label> NextTimeLabel() const { return m_NextTimeLabel; }
    std::string BackSprite() const;

protected:
    void OnWake() override;

private:
    void OnClickFunction(SceneObject&);
    Routine GetFadeTime();
    /// A locked day's start time over the button, as much as the name under it is not.
    void ShowStartsIn(float alpha);
    std::string StartsIn() const;

    Ref<SceneObject> m_LockObj;
    Ref<Label> m_BtnName;
    Ref<Sprite> m_BtnBack;
    Ref<Label> m_NextTimeLabel;
    Ref<Label> m_PrevBtnName;
    Ref<SceneObject> m_PrevBtn;
    Ref<Sprite> m_PrevBtnLine;

    const CRefQuestGroupList* m_GroupInfo = nullptr;
    bool m_isLock = false;
    Callback<int> m_ActionEvent;
    int m_MyIndex = 0;
    RoutineHandle m_fade;
    bool m_IsPrvDaily = false;
};

namespace QuestTime {

/// "PublicTimeDH", "PublicTimeHM" or "PublicTimeMS" for what is left, and the zero text once nothing is.
std::string Remaining(TimeSpan left);

}  // namespace QuestTime
