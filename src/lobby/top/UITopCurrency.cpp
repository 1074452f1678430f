/*
 * Keeps two pairs of balance labels in step and plays an effect when a balance grows. While the
 * bar is open, the account manager's money callback leads to PlayRise, which starts one routine
 * for each currency. The page change event chooses the visible pair, independently of opening and
 * closing.
 */
#include "lobby/top/UITopCurrency.h"

#include "core/UIManager.h"
#include "core/util/Utility.h"
#include "engine/device/Screen.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/widgets/Label.h"
#include "protocol/AccountManager.h"
#include "shop/ShopManager.h"

void UITopCurrency::Bind(Binder& bind) {
    bind(FIELD(m_LabelCoin), FIELD(m_LabelGoldBar), FIELD(m_LabelCoinShop), FIELD(m_LabelGoldBarShop),
         FIELD(m_CoinBack), FIELD(AniUpCoin), FIELD(tfUpCoinStart), FIELD(ptUpCoinStart), FIELD(ptUpCoinEnd),
         FIELD(AniUpGoldBar), FIELD(tfUpGoldBarStart), FIELD(ptUpGoldBarStart), FIELD(ptUpGoldBarEnd));
}

void UITopCurrency::FollowPages() { UIManager::Instance().MainTabChange.Add(this, &UITopCurrency::ShowBalancesFor); }

// The callback is a single slot that is assigned, not added to; OnOut empties it again.
void UITopCurrency::OnIn() { AccountManager::Instance().CallbackUpdateMoney = {this, &UITopCurrency::PlayRise}; }

void UITopCurrency::OnOut() { AccountManager::Instance().CallbackUpdateMoney = {}; }

// The hidden pair is written too, so a page change only has to switch visibility.
void UITopCurrency::SetBalances(int64_t coin, int64_t goldBar) {
    const std::string coinText = Utility::GetNumberChange(coin);
    const std::string goldBarText = Utility::GetNumberChange(goldBar);
    m_LabelCoin->SetText(coinText);
    m_LabelCoinShop->SetText(coinText);
    m_LabelGoldBar->SetText(goldBarText);
    m_LabelGoldBarShop->SetText(goldBarText);
}

void UITopCurrency::ShowShopPair(bool isShop) {
    m_LabelCoinShop->SetActive(isShop);
    m_LabelGoldBarShop->SetActive(isShop);
    m_LabelCoin->SetActive(!isShop);
    m_LabelGoldBar->SetActive(!isShop);
    m_CoinBack->SetActive(!isShop);
}

void UITopCurrency::PlayRise(bool bUpCoin, bool bUpGoldBar) {
    if (!ActiveInHierarchy()) return;
    const Vec3 centre = UIRoot::ScreenToWorld(Vec2(Screen::Instance().Size()) / 2.f);
    tfUpCoinStart->SetPosition(centre);
    tfUpGoldBarStart->SetPosition(centre);
    // Each currency has its own handle, so a new coin rise restarts the coin effect without
    // cutting off that of the gold bars.
    if (bUpCoin) {
        m_coinRise.Stop();
        m_coinRise = StartRoutine(Rise(AniUpCoin, ptUpCoinStart, ptUpCoinEnd, true));
    }
    if (bUpGoldBar) {
        m_goldBarRise.Stop();
        m_goldBarRise = StartRoutine(Rise(AniUpGoldBar, ptUpGoldBarStart, ptUpGoldBarEnd, false));
    }
}

// This ends the routines only; animations and particles that they have already started are not
// stopped here.
void UITopCurrency::StopRise() {
    m_coinRise.Stop();
    m_goldBarRise.Stop();
}

// The references are taken by value because the routine goes on after PlayRise has returned.
Routine UITopCurrency::Rise(Ref<AnimationPlayer> rise, Ref<ParticleSystem> start, Ref<ParticleSystem> end,
                            bool endLater) {
    co_await NextFrame{};
    start->Clear();
    start->Play();
    rise->Stop();
    rise->Play();
    // The coin's end particles start one frame after its animation, those of the gold bar in the
    // same frame.
    if (endLater) co_await NextFrame{};
    end->Clear();
    end->Play();
}

void UITopCurrency::OnClickCoin() { ShopManager::Instance().OnShopOpen(ESectionType::COIN_SHOP, 0); }

void UITopCurrency::OnClickGoldBar() { ShopManager::Instance().OnShopOpen(ESectionType::GOLDBAR_SHOP, 0); }
