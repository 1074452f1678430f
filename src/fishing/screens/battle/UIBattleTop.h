#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "messages/Record.h"

class UIBattleFishSlot;
class UIPopupRevChat;
class UIProfileSlot;
class UITakeFish;
struct CBattleHookFishInfo;
struct CBattlePlayerInfo;

/// The score board of the battle screen: both players' cards and fishing-now markers, their columns of best points
/// with the winner of each fish and of the total, the opponent's catches as they come, and the chat bubbles.
class UIBattleTop final : public Component {
public:
    void Bind(Binder& bind) override;

    void OnIn(bool isFirstCall);
    void SetInfo(const RecordList<CBattlePlayerInfo>& players);
    void SetStartFishing(int64_t pid);
    void SetEndFishing(int64_t pid);
    /// A player's catch; only the opponent's changes the board.
    void SetHookFishInfo(int64_t pid, const CBattleHookFishInfo& info);
    /// After the player's own catch.
    void UpdateSingleResultMyScore();
    void OnNotifySendChat(int64_t pid, uint8_t ChatID);
    void StartFishing() {}
    void EndSingleGame() {}

    Ref<UITakeFish> TakeFish() const { return m_UITakeFish; }
    Ref<UIBattleFishSlot> Column(bool mine) const;

private:
    void UpdatePoint(bool bMine, int fish);
    void SetMarker(int64_t pid, bool on);

    Refs<UIProfileSlot> m_UIProfileSlot;
    Refs<UIBattleFishSlot> m_UIBattleFishSlot;
    Ref<UITakeFish> m_UITakeFish;
    Ref<UIPopupRevChat> m_UIPopupRevChat;
    Refs<SceneObject> goFishing;
};
