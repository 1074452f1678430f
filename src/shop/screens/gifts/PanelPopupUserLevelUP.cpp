/*
 * Shows a level-up gift, reveals its pack's rewards row by row and claims it when OK is clicked.
 * SetInfo fills the labels and the reward rows, which stay hidden until StartAniLevelUP runs the
 * Reveal routine over them. A successful claim moves on to the first gift still waiting, or closes
 * the popup when none is left. The coin and gold bar flags set with the rewards steer the money
 * update, so they must be used before the next gift resets them.
 */
#include "shop/screens/gifts/PanelPopupUserLevelUP.h"

#include <algorithm>

#include "base/text/Parse.h"
#include "core/localisation/Localization.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "protocol/AccountManager.h"
#include "refdata/DataManager.h"
#include "shop/GiftManager.h"
#include "shop/PackManager.h"

namespace {

constexpr float kHiddenSeconds = 0.5f;
constexpr float kRowSeconds = 0.1f;

struct Reward {
    EItemType type;
    int id;
    int count;
};

/// The least amount of a group's rows: what the pack surely gives.
template <class Rows, class Amount>
int Least(const Rows* rows, Amount amount) {
    // The first row is taken whatever its value, since a plain start from 0 would let no positive
    // amount win. Amounts 50, 30 and 80 give 30; an empty group gives 0.
    int least = 0;
    bool first = true;
    for (const auto* row : *rows) {
        if (first || row->*amount < least) least = row->*amount;
        first = false;
    }
    return least;
}

/// The experience of every level up to `level`.
int ExperienceTo(int level) {
    // Levels without a row add nothing, and a level below 1 gives 0. With 100, 200 and 300
    // required for levels 1 to 3, level 3 gives 600.
    int total = 0;
    for (int each = 1; each <= level; ++each) {
        if (const CRefPlayerLevel* row = CReferenceManager::Instance().FindRefPlayerLevel(each))
            total += row->RequireExp;
    }
    return total;
}

}  // namespace

void PanelPopupUserLevelUP::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(goRoot), FIELD(m_AniLevelUp), FIELD(lbBeforeLevel), FIELD(lbLevelUp), FIELD(lbCurLevel), FIELD(lbExp),
         FIELD(pbLevel), FIELD(m_UIScrollView), FIELD(m_UIGrid), FIELD(goOrgRewardSlot), FIELD(BtnOK));
}

void PanelPopupUserLevelUP::OnWake() {
    BtnOK->OnClick(this, &PanelPopupUserLevelUP::OnClickOK);
    goOrgRewardSlot->SetActive(false);
}

void PanelPopupUserLevelUP::SetInfo(const Gift& pGiftInfo) {
    pbLevel->SetValue(1);
    // With no rows counted, StartAniLevelUP does nothing, so a gift turned away below starts no
    // reveal.
    m_RewardCount = 0;
    if (!pGiftInfo || pGiftInfo->GiftType != EPopUpGiftType::LEVELUP) return;
    m_pGiftInfo = pGiftInfo;
    // A gift whose level is no number shows nothing, but OK still claims it.
    const std::optional<int> level = ParseNumber<int>(pGiftInfo->Comment);
    if (!level) return;
    SetLevel(*level);
    if (CReferenceManager::Instance().FindRefPlayerLevel(*level)) SetExp(*level);
    SetReward(pGiftInfo->ItemKey, pGiftInfo->ItemType);
}

void PanelPopupUserLevelUP::SetLevel(int UserLevel) {
    lbBeforeLevel->SetText(LocalizeFormat("Profile_Level", UserLevel - 1));
    lbLevelUp->SetText(LocalizeFormat("Profile_Level", UserLevel));
    lbCurLevel->SetText(LocalizeFormat("Profile_Level", UserLevel));
}

void PanelPopupUserLevelUP::SetExp(int UserLevel) {
    // The experience earned since the first level against what the gift's level needed; the bar stays full, for the
    // level is reached.
    const AccountManager& account = AccountManager::Instance();
    lbExp->SetText(
        LocalizeFormat("Fish_Upgrade_UserEXP", ExperienceTo(account.Level()) + account.Exp(), ExperienceTo(UserLevel)));
}

void PanelPopupUserLevelUP::SetReward(int ItemKey, EItemType ItemType) {
    // The flags belong to one gift; without the reset, a pack with no coins would repeat the money
    // update of the one before.
    m_bIsCoin = m_bIsCash = false;
    // The first gift comes before the popup has ever been shown.
    if (!m_ListUserLevelRewardSlot.IsReady()) m_ListUserLevelRewardSlot.SetTemplate(goOrgRewardSlot, m_UIGrid);
    const CRefPack* pack = ItemType == EItemType::PACK ? CReferenceManager::Instance().FindRefPack(ItemKey) : nullptr;
    if (pack) SetRewardSlot(*pack);
    if (!pack) m_ListUserLevelRewardSlot.Fill(0, "{0:03}", 0, [](UIUserLevelRewardSlot&, size_t) {});
}

void PanelPopupUserLevelUP::SetRewardSlot(const CRefPack& pack) {
    const CReferenceManager& tables = CReferenceManager::Instance();
    std::vector<Reward> rewards;
    if (pack.BooserGroupID > 0) {
        if (const auto* rows = tables.FindRefPackBoosterGroup(pack.BooserGroupID)) {
            for (const CRefPackBoosterGroup* row : *rows)
                rewards.push_back({EItemType::BOOSTER, row->BoosterID, row->Amount});
        }
    }
    if (const auto* rows = pack.CoinGroupID > 0 ? tables.FindRefPackCoinGroup(pack.CoinGroupID) : nullptr;
        rows && !rows->empty()) {
        rewards.push_back({EItemType::COIN, 0, Least(rows, &CRefPackCoinGroup::CoinAmount)});
        m_bIsCoin = true;
    }
    if (const auto* rows = pack.GoldbarGroupID > 0 ? tables.FindRefPackGoldbarGroup(pack.GoldbarGroupID) : nullptr;
        rows && !rows->empty()) {
        rewards.push_back({EItemType::GOLDBAR, 0, Least(rows, &CRefPackGoldbarGroup::GoldbarAmount)});
        m_bIsCash = true;
    }
    // Two rewards a row, the left first; the rows are hidden until the reveal shows them.
    const size_t rows = (rewards.size() + 1) / 2;
    m_ListUserLevelRewardSlot.Fill(rows, "{0:03}", 0, [&](UIUserLevelRewardSlot& slot, size_t row) {
        // Row 1 covers rewards 2 and 3; with 3 rewards there are (3 + 1) / 2 = 2 rows, and the
        // index test ends the last one after its left half. The left goes first because filling it
        // hides the right group.
        for (size_t half = 0; half < 2 && row * 2 + half < rewards.size(); ++half) {
            const Reward& reward = rewards[row * 2 + half];
            slot.SetInfo(half == 0, reward.type, reward.id, reward.count);
        }
    });
    for (const auto& slot : m_ListUserLevelRewardSlot.Cells()) slot->SetActive(false);
    m_RewardCount = static_cast<int>(rows);
    m_UIScrollView->ResetPosition();
}

void PanelPopupUserLevelUP::OnIn(bool) {
    // A reveal stopped during its hidden wait leaves goRoot inactive, so it is switched on again
    // here.
    goRoot->SetActive(true);
    StartAniLevelUP(false);
}

void PanelPopupUserLevelUP::StartAniLevelUP(bool bRestart) {
    if (m_RewardCount <= 0) return;
    // Two reveals at once would both switch on rows and restart the animation, so the running one
    // ends first.
    m_reveal.Stop();
    m_reveal = StartRoutine(Reveal(m_RewardCount, bRestart));
}

Routine PanelPopupUserLevelUP::Reveal(int rows, bool bRestart) {
    if (bRestart) {
        goRoot->SetActive(false);
        co_await Seconds{kHiddenSeconds};
        goRoot->SetActive(true);
    }
    m_AniLevelUp->Stop();
    m_AniLevelUp->Play();
    const Refs<UIUserLevelRewardSlot>& cells = m_ListUserLevelRewardSlot.Cells();
    rows = std::min(rows, static_cast<int>(cells.size()));
    for (int row = 0; row < rows; ++row) {
        if (!cells[row]) continue;
        cells[row]->SetActive(true);
        co_await Seconds{kRowSeconds};
    }
}

void PanelPopupUserLevelUP::OnClickOK(SceneObject&) {
    if (!m_pGiftInfo) return;
    // The pack's contents are the rewards shown here: they must not open the presentation too.
    PackManager::Instance().CallbackNotifyOpenPackInfo = {this, [](int, const auto&) {}};
    GiftManager::Instance().SendReceivePopUpGiftReq(m_pGiftInfo->GiftID,
                                                    {this, &PanelPopupUserLevelUP::CallbackSendGiftAck});
}

void PanelPopupUserLevelUP::CallbackSendGiftAck(EErrorCode eErrorCode, int64_t GiftID) {
    // An answer that comes after the popup has closed, or for a gift no longer shown, must not
    // move the popup on.
    if (!m_pGiftInfo || GiftID != m_pGiftInfo->GiftID) return;
    if (eErrorCode == EErrorCode::SUCCESS) return CallbackFinishOpenPackDirection();
    PackManager::Instance().CallbackNotifyOpenPackInfo = nullptr;
    // A gift that is gone for good cannot be claimed again: the popup goes on without it.
    const auto* waiting = GiftManager::Instance().GetListGiftInfo(EPopUpGiftType::LEVELUP);
    // The same shared object is looked for, not an equal id. A gift still in the list keeps the
    // popup open, so OK can be clicked again.
    const bool held = waiting && std::find(waiting->begin(), waiting->end(), m_pGiftInfo) != waiting->end();
    if (!held) CallbackFinishOpenPackDirection();
}

void PanelPopupUserLevelUP::CallbackFinishOpenPackDirection() {
    const auto* waiting = GiftManager::Instance().GetListGiftInfo(EPopUpGiftType::LEVELUP);
    if (!waiting || waiting->empty()) return OutNow();
    // The flags still describe the gift just finished, and SetInfo sets them anew for the next
    // one, so the update has to come first. When the popup closes instead, OnOut does it.
    PlayUpdateMoney();
    SetInfo(waiting->front());
    StartAniLevelUP(true);
}

void PanelPopupUserLevelUP::PlayUpdateMoney() {
    if (m_bIsCoin || m_bIsCash) UIPopupPanelManager::Instance().PlayUpdateMoney(m_bIsCoin, m_bIsCash);
}

void PanelPopupUserLevelUP::OnOut() {
    m_reveal.Stop();
    m_reveal = {};
    // The callback is taken out before it runs, so one that is set during the call is kept.
    // GiftInfo() still returns the last gift at that moment, for it is cleared only afterwards.
    std::exchange(m_CallbackFinish, nullptr)();
    m_pGiftInfo = nullptr;
    PlayUpdateMoney();
}
