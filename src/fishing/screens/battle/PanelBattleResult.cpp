/*
 * Presents the end of a battle and lets the player open the winning pack on the spot. SetInfo must
 * run before the panel opens: it stores the outcome, the cost and the pack's slot, which OnIn and
 * the click handlers read later. The flag bIsMainMenu is kept as well and decides whether the
 * panel hides the lobby's main view and what OK does. Scores pass from SetScores through FillSide
 * for the texts and MarkWinners for the colours and flags.
 */
#include "fishing/screens/battle/PanelBattleResult.h"

#include <numeric>

#include "assets/ResourceManager.h"
#include "core/PhaseManager.h"
#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "engine/scene/Binder.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "fishing/BattleManager.h"
#include "fishing/screens/battle/BattleLook.h"
#include "messages/BattleMessages.h"
#include "protocol/AccountManager.h"
#include "protocol/platform/PlatformManager.h"
#include "quests/QuestManager.h"
#include "refdata/DataManager.h"
#include "refdata/tables/CReferenceManager.h"
#include "shop/PackManager.h"
#include "shop/ShopManager.h"
#include "tackle/EquipManager.h"
#include "views/UIUtilityTables.h"
#include "views/profile/UIProfileSlot.h"

namespace {

// Positions of the win and the lose banner within goWin, which the layout must keep in this order.
constexpr size_t kWinBanner = 0;
constexpr size_t kLoseBanner = 1;

/// A missing side is an empty list.
const RecordList<CBattlePointInfo>& Empty() {
    // A static list, so the reference stays valid after the return.
    static const RecordList<CBattlePointInfo> none;
    return none;
}

// A null entry counts as zero points and does not stop the sum.
int Sum(const RecordList<CBattlePointInfo>& points) {
    return std::accumulate(points.begin(), points.end(), 0,
                           [](int sum, const auto& point) { return sum + (point ? point->Point : 0); });
}

int PointAt(const RecordList<CBattlePointInfo>& points, size_t index) {
    return index < points.size() && points[index] ? points[index]->Point : 0;
}

// The lists are filled by the layout and may be shorter than expected; an index past the end gives
// nullptr, which callers test or pass to BattleLook::Mark, where it is allowed.
template <class T>
T* At(const Refs<T>& list, size_t index) {
    return index < list.size() ? list[index].Get() : nullptr;
}

}  // namespace

void PanelBattleResult::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(goWin), FIELD(goDraw), FIELD(m_UIProfileSlot), FIELD(lbMapName), FIELD(lbScorePlayer1),
         FIELD(lbScorePlayer2), FIELD(lbFishName), FIELD(goFlagPlayer1), FIELD(goFlagPlayer2), FIELD(lbReward),
         FIELD(lbTrophy), FIELD(lbFlag), FIELD(BtnOk), FIELD(goRewardGroup), FIELD(m_RewardGrid), FIELD(goRewardCoin),
         FIELD(goRewardTrophy), FIELD(goRewardFlag), FIELD(goWinningPackGroup), FIELD(goWinningPackOpenGroup),
         FIELD(BtnWinningPackOpen), FIELD(txtWinningPackImage), FIELD(lbWinningPackCost), FIELD(spWinningPackCostImage),
         FIELD(soundWin), FIELD(soundLose), FIELD(soundDraw));
}

void PanelBattleResult::OnWake() {
    BtnOk->OnClick(this, &PanelBattleResult::OnClickOk);
    BtnWinningPackOpen->OnClick(this, &PanelBattleResult::OnClickWinningPackOpen);
}

void PanelBattleResult::SetInfo(const GS2CProtocol_NotifyResultBattleInfo& Info, bool bIsMainMenu) {
    m_bIsMainMenu = bIsMainMenu;
    if (const auto& info = Info.BattleResultInfo) {
        SetResult(info->ResultBattle);
        const AccountManager& account = AccountManager::Instance();
        const PlatformManager& platform = PlatformManager::Instance();
        // Slot 0 is the player, taken from the account and the platform profile; slot 1 is the
        // opponent, taken from the message.
        if (UIProfileSlot* mine = At(m_UIProfileSlot, 0))
            mine->SetInfo(account.PID(), account.Trophy(), platform.FacebookID(), platform.ProfileName(),
                          account.CountryCode(), account.Level(), true);
        if (UIProfileSlot* opponent = At(m_UIProfileSlot, 1)) opponent->SetInfo(info->OpponentProfileInfo.get());
        SetScores(*info);
        SetRewards(*info);
        SetWinningPack(*info);
    }
    // Outside the block above, as the map does not come from the result record and is named even
    // without one.
    SetMapName();
}

void PanelBattleResult::SetResult(EResultBattle result) {
    // Kept for OnIn, which picks the sound by it.
    m_result = result;
    const bool draw = result == EResultBattle::DRAW;
    goDraw->SetActive(draw);
    if (SceneObject* win = At(goWin, kWinBanner)) win->SetActive(result == EResultBattle::WIN);
    if (SceneObject* lose = At(goWin, kLoseBanner)) lose->SetActive(result == EResultBattle::LOSE);
}

void PanelBattleResult::SetScores(const CBattleResultInfo& info) {
    const int64_t pid = AccountManager::Instance().PID();
    const RecordList<CBattlePointInfo>* mine = nullptr;
    const RecordList<CBattlePointInfo>* other = nullptr;
    // Sides are told apart by player ID, so the order of the dictionary does not matter. A side
    // without an entry stays null and is replaced by the empty list below, which gives a total of
    // 0.
    for (const auto& [player, points] : info.DictBattlePoint) {
        if (player == pid) {
            mine = &points;
        } else {
            other = &points;
        }
    }
    const auto& myPoints = mine ? *mine : Empty();
    const auto& otherPoints = other ? *other : Empty();
    FillSide(myPoints, lbScorePlayer1, true);
    FillSide(otherPoints, lbScorePlayer2, false);
    MarkWinners(myPoints, otherPoints);
}

void PanelBattleResult::FillSide(const RecordList<CBattlePointInfo>& points, const Refs<Label>& labels,
                                 bool withNames) {
    // Two fish labels and a total: a longer list is summed whole but shows only its first two fish.
    for (size_t i = 0; i < points.size() && i < kFish; ++i) {
        if (!points[i]) continue;
        if (Label* label = At(labels, i)) label->SetText(std::to_string(points[i]->Point));
        // There is one set of fish names for both sides, and SetScores asks for it only with the
        // player's own list.
        if (!withNames) continue;
        const CRefFish* fish = DataManager::Instance().GetFishInfo(points[i]->FishID);
        if (Label* name = At(lbFishName, i); name && fish) name->SetText(Localize(fish->Name));
    }
    // The total sits behind the two fish labels, at index kTotal = 2, and counts the whole list:
    // 30, 20 and 10 points show 30 and 20 but a total of 60.
    if (Label* total = At(labels, kTotal)) total->SetText(std::to_string(Sum(points)));
}

void PanelBattleResult::MarkWinners(const RecordList<CBattlePointInfo>& mine,
                                    const RecordList<CBattlePointInfo>& other) {
    // Each fish is judged only where both lists have it.
    const size_t both = std::min({mine.size(), other.size(), static_cast<size_t>(kFish)});
    // With 30 and 20 against a single 25, both is 1: the first fish is won, the second is marked 0
    // against 0 and so stays level, and the total is won with 50 against 25.
    for (size_t i = 0; i < kFish; ++i) {
        if (i < both) {
            Mark(i, PointAt(mine, i), PointAt(other, i));
        } else {
            Mark(i, 0, 0);
        }
    }
    Mark(kTotal, Sum(mine), Sum(other));
}

// The comparison is made once from each side, so a win for one is a loss for the other and at most
// one flag shows. On a tie neither does.
void PanelBattleResult::Mark(size_t index, int mine, int other) {
    const auto standing = BattleLook::Compare(mine, other);
    const auto opposite = BattleLook::Compare(other, mine);
    BattleLook::Mark(At(lbScorePlayer1, index), At(goFlagPlayer1, index), standing);
    BattleLook::Mark(At(lbScorePlayer2, index), At(goFlagPlayer2, index), opposite);
}

void PanelBattleResult::SetRewards(const CBattleResultInfo& info) {
    const bool any = info.OffsetTrophy != 0 || info.RewardWinningCoin != 0 || info.RewardFlagCnt != 0;
    goRewardGroup->SetActive(any);
    if (!any) return;
    // The test is for non-zero, not for positive, so a trophy loss of 12 is shown as -12 while an
    // unchanged count hides its item.
    const auto show = [](const Ref<SceneObject>& item, const Ref<Label>& label, int value) {
        item->SetActive(value != 0);
        if (value != 0) label->SetText(std::to_string(value));
    };
    show(goRewardCoin, lbReward, info.RewardWinningCoin);
    show(goRewardTrophy, lbTrophy, info.OffsetTrophy);
    show(goRewardFlag, lbFlag, info.RewardFlagCnt);
    // Comes last, because the items shown decide how the grid is laid out.
    m_RewardGrid->Reposition();
}

void PanelBattleResult::SetWinningPack(const CBattleResultInfo& info) {
    const auto& pack = info.RewardWinningPack;
    // Without a pack the whole group is hidden and the slot and cost are left alone, since its
    // button cannot be reached.
    if (!pack || pack->PackID <= 0) return goWinningPackGroup->SetActive(false);
    goWinningPackGroup->SetActive(true);
    m_WinningPackSlot = pack->Slot;
    CReferenceManager& tables = CReferenceManager::Instance();
    if (const CRefWinningPackCost* cost = tables.FindRefWinningPackCost(pack->WinningPackCostType)) {
        // Type and price are kept for OnClickWinningPackOpen, so the amount checked there is the
        // one shown on the label.
        m_eWinningCostType = static_cast<ECostType>(cost->OpenCostType);
        if (m_eWinningCostType == ECostType::COIN) spWinningPackCostImage->SetSpriteName("Icon_CoinSmall");
        if (m_eWinningCostType == ECostType::GOLDBAR) spWinningPackCostImage->SetSpriteName("Icon_CashSmall");
        if (m_eWinningCostType == ECostType::IAP) spWinningPackCostImage->SetSpriteName("");
        lbWinningPackCost->SetText(std::to_string(cost->TotalOpenCost));
        m_WinningNeedCost = cost->TotalOpenCost;
    }
    // The icon is set through OnLoadPackImage once the load reports back; a result that is not a
    // texture leaves the image as it was.
    if (const CRefPack* row = tables.FindRefPack(pack->PackID))
        ResourceManager::AssetBundleLoad(row->AssetID, AssetEnum::PackIcon,
                                         {this, &PanelBattleResult::OnLoadPackImage});
    // The offer to open at once appears only while PackManager reports the winning packs as full.
    goWinningPackOpenGroup->SetActive(PackManager::Instance().IsFullWinningPack());
}

void PanelBattleResult::OnLoadPackImage(const LoadedAsset& loaded) {
    if (auto texture = loaded.AsTexture()) txtWinningPackImage->SetTexture(std::move(texture));
}

void PanelBattleResult::SetMapName() {
    const DataManager& data = DataManager::Instance();
    // The battle's own map is preferred, and the map selected by the player is the fallback when
    // the first ID has no row.
    const CRefMap* map = data.GetMapInfo(BattleManager::Instance().MapID());
    if (!map) map = data.GetMapInfo(EquipManager::Instance().GetMySelectMap());
    if (map) lbMapName->SetText(Localize(map->Name));
}

void PanelBattleResult::OnIn(bool) {
    // Quest progress starts only over a running battle, not when the result is shown in the lobby.
    // IsResult is raised before OnStartProgress and lowered in OnOut.
    if (PhaseManager::Instance().CurrentPhase() == CommonDefine::Phase::Battle) {
        QuestManager& quests = QuestManager::Instance();
        quests.IsResult = true;
        quests.OnStartProgress();
    }
    BattleManager::Instance().SendNotifyLeaveBattleRoomReq();
    // An outcome other than these three gives a null cue, and nothing is played.
    const auto cue = m_result == EResultBattle::WIN    ? soundWin
                     : m_result == EResultBattle::LOSE ? soundLose
                     : m_result == EResultBattle::DRAW ? soundDraw
                                                       : nullptr;
    if (cue) AudioManager::Instance().PlayAudioClip(cue);
    if (m_bIsMainMenu) PanelRegistry::Instance().ShowOutGameMain(false);
}

void PanelBattleResult::OnOut() {
    // Undoes the hiding done in OnIn under the same flag, so both must see the same value of
    // m_bIsMainMenu.
    if (m_bIsMainMenu) PanelRegistry::Instance().ShowOutGameMain(true);
    QuestManager::Instance().IsResult = false;
}

void PanelBattleResult::OnClickOk(SceneObject&) {
    if (m_bIsMainMenu) return OutNow();
    PhaseManager::Instance().ChangePhase(CommonDefine::Phase::MainMenu, true);
}

void PanelBattleResult::OnClickWinningPackOpen(SceneObject&) {
    // A player who cannot pay is sent to the shop and no request goes out.
    if (!UIUtility::CheckNeedCost(m_eWinningCostType, m_WinningNeedCost))
        return ShopManager::Instance().OpenTempShop(ECostType::GOLDBAR);
    PackManager::Instance().SendImmediateOpenWinningPackReq(
        m_WinningPackSlot, {this, &PanelBattleResult::CallbackImmediateOpenPackInfoAck}, {});
}

void PanelBattleResult::CallbackImmediateOpenPackInfoAck(int PackID, const RecordList<CRewardItemInfo>& items) {
    // The pack presentation is the shop's; it opens unless it is open already.
    PackManager::Instance().PackResultWanted(CPackItemInfo{.PackID = PackID, .ItemInfos = items});
    // The pack has been opened, so its group goes and the button cannot ask for it a second time.
    goWinningPackGroup->SetActive(false);
}
