#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "messages/Fwd.h"

class Grid;
struct CPlayerQuest;

/// The bubble beside a lure slot whose fish has quests under way: one line a quest, in the quest's own words. The slot
/// places the bubble.
class UIPopupSelectEventInfo final : public Component {
public:
    void Bind(Binder& bind) override;

    /// Fills one line for each quest; a line without a quest keeps what it showed.
    void SetQuestInfo(int nSlotIndex, int FishID, const RecordList<CPlayerQuest>& ListPlayerQuest);

    /// A quest's description with its target and the fish that its conditions name; empty without its rows.
    static std::string QuestDescription(int QuestID);

    int SlotIndex() const { return m_nSlotIndex; }
    int FishID() const { return m_FishID; }
    const Refs<SceneObject>& Lines() const { return m_ListSlot; }

private:
    static void SetLineText(SceneObject& line, const std::string& text);

    Ref<SceneObject> goOrgSlot;
    Ref<SceneObject> tfContents;
    Ref<SceneObject> tfArrowPosTop;
    Ref<SceneObject> tfArrowPosBottom;
    Ref<Grid> m_UIGrid;
    int m_EventCount = 0;
    int m_nSlotIndex = 0;
    int m_FishID = 0;
    Refs<SceneObject> m_ListSlot;
};
