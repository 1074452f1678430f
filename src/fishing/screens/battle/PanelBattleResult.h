#pragma once

#include <array>
#include <cstdint>

#include "core/audio/AudioManager.h"
#include "core/popups/UIPopupPanel.h"
#include "messages/Enums.h"
#include "messages/Record.h"

class Grid;
class Label;
class Sprite;
class TextureWidget;
class UIProfileSlot;
struct CBattlePointInfo;
struct CBattleResultInfo;
struct CRewardItemInfo;
struct GS2CProtocol_NotifyResultBattleInfo;
struct LoadedAsset;

/// The outcome of a battle: win, loss or draw, both players, each battle fish's points with the winners marked, the
/// rewards and a winning pack that may be opened at once. Opening it leaves the battle's room. Over the battle its OK
/// returns to the lobby; over the lobby, for a battle the player came back to, it only closes.
class PanelBattleResult final : public UIPopupPanel {
public:
    static constexpr int kFish = 2;
    static constexpr int kTotal = 2;

    void Bind(Binder& bind) override;

    void SetInfo(const GS2CProtocol_NotifyResultBattleInfo& Info, bool bIsMainMenu);
    void CallbackImmediateOpenPackInfoAck(int PackID, const RecordList<CRewardItemInfo>& items);

    bool IsMainMenu() const { return m_bIsMainMenu; }

private:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void SetResult(EResultBattle result);
    void SetScores(const CBattleResultInfo& info);
    void FillSide(const RecordList<CBattlePointInfo>& points, const Refs<Label>& labels, bool withNames);
    void MarkWinners(const RecordList<CBattlePointInfo>& mine, const RecordList<CBattlePointInfo>& other);
    void Mark(size_t index, int mine, int other);
    void SetRewards(const CBattleResultInfo& info);
    void SetWinningPack(const CBattleResultInfo& info);
    void SetMapName();
    void OnLoadPackImage(const LoadedAsset& loaded);
    void OnClickOk(SceneObject&);
    void OnClickWinningPackOpen(SceneObject&);

    Refs<SceneObject> goWin;
    Ref<SceneObject> goDraw;
    Refs<UIProfileSlot> m_UIProfileSlot;
    Ref<Label> lbMapName;
    Refs<Label> lbScorePlayer1, lbScorePlayer2, lbFishName;
    Refs<SceneObject> goFlagPlayer1, goFlagPlayer2;
    Ref<Label> lbReward, lbTrophy, lbFlag;
    Ref<SceneObject> BtnOk, goRewardGroup;
    Ref<Grid> m_RewardGrid;
    Ref<SceneObject> goRewardCoin, goRewardTrophy, goRewardFlag;
    Ref<SceneObject> goWinningPackGroup, goWinningPackOpenGroup, BtnWinningPackOpen;
    Ref<TextureWidget> txtWinningPackImage;
    Ref<Label> lbWinningPackCost;
    Ref<Sprite> spWinningPackCostImage;
    bool m_bIsMainMenu = false;
    uint8_t m_WinningPackSlot = 0;
    ECostType m_eWinningCostType = ECostType::NONE;
    int32_t m_WinningNeedCost = 0;
    /// The cues of a win, a loss and a draw.
    AudioManager::Clip soundWin, soundLose, soundDraw;
    EResultBattle m_result = EResultBattle::NONE;
};
