/*
 * Runs the popup that raises one lure by a level. SetInfo stores the fish and fills the views,
 * OnIn subscribes to the account and level-up events, and OnOut unsubscribes and reports back to
 * the opener. A click on the upgrade button changes no lure data itself: it sends a request, and
 * the card, the stats and the price are redrawn when the level-up event arrives. Balances and
 * profile follow the account event separately. When coins are short, the click leads to a notice
 * outside a battle and to a gold bar or shop offer inside one.
 */
#include "tackle/screens/PanelPopupLureUpgrade.h"

#include <cmath>

#include "core/PhaseManager.h"
#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/util/UIUtility.h"
#include "core/util/Utility.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/ui/widgets/Label.h"
#include "protocol/AccountManager.h"
#include "protocol/news/TackleNews.h"
#include "protocol/platform/PlatformManager.h"
#include "protocol/requests/TackleRequests.h"
#include "refdata/DataManager.h"
#include "shop/ShopManager.h"
#include "tackle/EquipManager.h"
#include "tackle/screens/PanelPopupGoldLureUpgrade.h"
#include "tackle/screens/PanelPopupLureUpgradeNeedCoin.h"
#include "tackle/screens/UILureUpgradeSlot.h"
#include "views/lures/UILureInfoSlot.h"
#include "views/profile/UIProfileSlot.h"

namespace {

constexpr const char* kExchangeRateKey = "CoinShortageGoldbarExchageRate";
// The exchange rate counts gold bars per this many coins.
constexpr float kCoinsPerRate = 100;
constexpr const char* kShortOfCoinsTerm = "TempShop_Title_Coin";

bool IsInBattle() { return PhaseManager::Instance().CurrentPhase() == CommonDefine::Phase::Battle; }

/// Closes the popup at once when it is open.
template <class Panel>
bool CloseIfOpen() {
    const Ref<Panel> panel = PanelRegistry::Instance().Get<Panel>();
    // The result tells whether a popup was closed, which OnLureLevelUpEvent uses to decide if it
    // must try the other one.
    if (!panel || !panel->ActiveSelf()) return false;
    panel->OutNow();
    return true;
}

}  // namespace

void PanelPopupLureUpgrade::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(spGrade), FIELD(goUpgradeEffect), FIELD(m_UIProfileSlot), FIELD(m_EffectLevelUp),
         FIELD(m_UILureUpgradeSlot), FIELD(m_UILureInfoSlot), FIELD(lbMyCash), FIELD(lbMyCoin), FIELD(lbUpgradeCoin),
         FIELD(goUpgradeBtnGroup), FIELD(goBtnGroup), FIELD(BtnUpgrade), FIELD(BtnClose), FIELD(BtnCoin),
         FIELD(BtnCash));
}

void PanelPopupLureUpgrade::OnWake() {
    BtnUpgrade->OnClick(this, &PanelPopupLureUpgrade::OnClickUpgrade);
    BtnClose->OnClick(this, &PanelPopupLureUpgrade::OnClickClose);
    // The group shown when cards are missing acts as a close button as a whole.
    goBtnGroup->OnClick(this, &PanelPopupLureUpgrade::OnClickClose);
    BtnCoin->OnClick(this, &PanelPopupLureUpgrade::OnClickCoin);
    BtnCash->OnClick(this, &PanelPopupLureUpgrade::OnClickCash);
}

void PanelPopupLureUpgrade::SetInfo(int FishID, Callback<int> CallbackLevelUpLure) {
    m_FishID = FishID;
    m_CallbackLevelUpLure = std::move(CallbackLevelUpLure);
    SetProfile();
    SetMyCoin();
    UpdateUpgradeSlot();
    SetFishGradeColor();
}

// The level is noted here so that SetProfile plays its effect only for a rise that happens while
// the popup is open. Both subscriptions have to be matched by the removals in OnOut.
void PanelPopupLureUpgrade::OnIn(bool) {
    m_accountLevel = AccountManager::Instance().Level();
    goUpgradeEffect->SetActive(false);
    AccountManager::Instance().SetPlayerInfoEvent.Add(this, &PanelPopupLureUpgrade::UpdatePlayerInfo);
    TackleNews::Instance().LureLevelUpDelegateEvent.Add(this, &PanelPopupLureUpgrade::OnLureLevelUpEvent);
}

// The two shortage popups belong to this one and close with it. The opener's callback runs on each
// close, whether or not the lure gained a level.
void PanelPopupLureUpgrade::OnOut() {
    goUpgradeEffect->SetActive(false);
    CloseIfOpen<PanelPopupGoldLureUpgrade>();
    CloseIfOpen<PanelPopupLureUpgradeNeedCoin>();
    AccountManager::Instance().SetPlayerInfoEvent.Remove(this, &PanelPopupLureUpgrade::UpdatePlayerInfo);
    TackleNews::Instance().LureLevelUpDelegateEvent.Remove(this, &PanelPopupLureUpgrade::OnLureLevelUpEvent);
    if (m_CallbackLevelUpLure) m_CallbackLevelUpLure(m_FishID);
    UIPopupPanel::OnOut();
}

// A negative price means that there is no next level, and -1 is also the value before the first
// SetInfo. A price of 0 passes. Cards are not checked here: UpdateUpgradeSlot hides the upgrade
// button without them.
bool PanelPopupLureUpgrade::CanUpgradeLure() const {
    return m_NeedUgradeCoin >= 0 && AccountManager::Instance().Coin() >= m_NeedUgradeCoin;
}

// At a rate of 7, 250 coins cost 7 / 100 * 250 = 17.5, which becomes 18 gold bars. Because of the
// rounding up, a tiny float error above a whole number would add a bar, so the precision and the
// order of the operations are part of the price.
int64_t PanelPopupLureUpgrade::GoldForCoins(int rate, int coins) {
    return static_cast<int64_t>(std::ceil(static_cast<float>(rate) / kCoinsPerRate * static_cast<float>(coins)));
}

// Reads the lure again from the managers, so it serves both the opening and the redraw after a
// level-up. Exactly one of the two button groups is on afterwards.
void PanelPopupLureUpgrade::UpdateUpgradeSlot() {
    m_UILureInfoSlot->SetInfo(m_FishID);
    m_UILureUpgradeSlot->SetInfo(m_FishID);
    const EquipManager& equip = EquipManager::Instance();
    m_NeedUgradeCoin = equip.GetMyLureUpgradeCoinAmount(m_FishID);
    lbUpgradeCoin->SetText(Utility::GetNumberChange(m_NeedUgradeCoin));
    const bool hasCards = equip.CanUpgradeMyLureCardAmount(m_FishID);
    goUpgradeBtnGroup->SetActive(hasCards);
    goBtnGroup->SetActive(!hasCards);
}

// The price is left alone, since it depends on the lure; CanUpgradeLure compares it with the
// current balance at the click.
void PanelPopupLureUpgrade::UpdatePlayerInfo() {
    SetProfile();
    SetMyCoin();
}

void PanelPopupLureUpgrade::SetMyCoin() {
    const AccountManager& account = AccountManager::Instance();
    lbMyCash->SetText(Utility::GetNumberChange(account.GoldBar()));
    lbMyCoin->SetText(Utility::GetNumberChange(account.Coin()));
}

void PanelPopupLureUpgrade::SetProfile() {
    const AccountManager& account = AccountManager::Instance();
    // Raising the stored level keeps the effect to one play per rise: opened at 12, an update to
    // 13 plays it, and a second update at 13 does not.
    if (m_accountLevel < account.Level()) {
        m_EffectLevelUp->Play();
        m_accountLevel = account.Level();
    }
    const PlatformManager& platform = PlatformManager::Instance();
    m_UIProfileSlot->SetInfo(account.PID(), account.Trophy(), platform.FacebookID(), platform.ProfileName(),
                             account.CountryCode(), account.Level(), IsInBattle());
}

// An unknown fish leaves the sprite's colour as it was.
void PanelPopupLureUpgrade::SetFishGradeColor() {
    if (const CRefFish* fish = DataManager::Instance().GetFishInfo(m_FishID)) {
        UIUtility::SetFishGradeColor(fish->Grade, spGrade);
    }
}

void PanelPopupLureUpgrade::OnClickUpgrade(SceneObject&) {
    // Switched off before the request so that OnLureLevelUpEvent can switch it on anew for a
    // second level-up in a row.
    goUpgradeEffect->SetActive(false);
    if (CanUpgradeLure()) return TackleRequests::Instance().SendLevelUpLureReq(m_FishID);
    if (IsInBattle()) return ProcessNeedCoin();
    UIPopupPanelManager::Instance().SetNoticePopup(
        Notice{.type = NoticeType::None, .buttons = NoticeButtonType::Ok, .message = Localize(kShortOfCoinsTerm)});
}

// Having exactly the price is enough: at a price of 18, a balance of 17 opens the shop offer and
// 18 opens the gold bar popup. Either popup gets its data before it is played.
void PanelPopupLureUpgrade::ProcessNeedCoin() {
    const int rate = DataManager::Instance().GetShopConfig<int>(kExchangeRateKey);
    const int64_t gold = GoldForCoins(rate, m_NeedUgradeCoin);
    if (AccountManager::Instance().GoldBar() < gold) {
        const Ref<PanelPopupLureUpgradeNeedCoin> offer = PanelRegistry::Instance().Get<PanelPopupLureUpgradeNeedCoin>();
        offer->SetInfo(m_NeedUgradeCoin);
        UIPopupPanelManager::PlayPopup(offer);
        return;
    }
    const Ref<PanelPopupGoldLureUpgrade> golden = PanelRegistry::Instance().Get<PanelPopupGoldLureUpgrade>();
    golden->SetInfo(m_FishID, gold, m_NeedUgradeCoin);
    UIPopupPanelManager::PlayPopup(golden);
}

// The level-up may have been paid from one of the shortage popups, so the open one is closed
// before the slots move on to the next level's price.
void PanelPopupLureUpgrade::OnLureLevelUpEvent() {
    goUpgradeEffect->SetActive(true);
    if (!CloseIfOpen<PanelPopupGoldLureUpgrade>()) CloseIfOpen<PanelPopupLureUpgradeNeedCoin>();
    UpdateUpgradeSlot();
}

void PanelPopupLureUpgrade::OnClickCoin(SceneObject&) { ShopManager::Instance().OpenTempShop(ECostType::COIN); }

void PanelPopupLureUpgrade::OnClickCash(SceneObject&) { ShopManager::Instance().OpenTempShop(ECostType::GOLDBAR); }
