#pragma once

#include <cstdint>

#include "core/CommonDefine.h"
#include "engine/scene/Component.h"

class AnimationPlayer;
class Label;
class ParticleSystem;

/// The top bar's balances of coins and gold bars, with the rise effect of a balance that grew. The shop page shows a
/// pair of labels of its own.
class UITopCurrency final : public Component {
public:
    void Bind(Binder& bind) override;

    /// Shows the shop's pair of labels on the shop page, from the next page change on, for the rest of the run.
    void FollowPages();
    /// Plays the rises of the balances while the bar is open.
    void OnIn();
    void OnOut();
    /// Writes both balances into both pairs of labels.
    void SetBalances(int64_t coin, int64_t goldBar);
    /// Shows the shop's pair of labels, or the usual pair with its backing.
    void ShowShopPair(bool isShop);
    /// Plays the rise effect of each balance that grew, from the middle of the screen; nothing while the bar is hidden.
    void PlayRise(bool bUpCoin, bool bUpGoldBar);
    /// Forgets the running rise effects.
    void StopRise();
    /// A tap on a balance opens the shop at its section.
    void OnClickCoin();
    void OnClickGoldBar();

private:
    void ShowBalancesFor(CommonDefine::eMainTabState page) { ShowShopPair(page == CommonDefine::eMainTabState::Shop); }
    Routine Rise(Ref<AnimationPlayer> rise, Ref<ParticleSystem> start, Ref<ParticleSystem> end, bool endLater);

    Ref<Label> m_LabelCoin;
    Ref<Label> m_LabelGoldBar;
    Ref<Label> m_LabelCoinShop;
    Ref<Label> m_LabelGoldBarShop;
    Ref<SceneObject> m_CoinBack;
    Ref<AnimationPlayer> AniUpCoin;
    Ref<SceneObject> tfUpCoinStart;
    Ref<ParticleSystem> ptUpCoinStart;
    Ref<ParticleSystem> ptUpCoinEnd;
    Ref<AnimationPlayer> AniUpGoldBar;
    Ref<SceneObject> tfUpGoldBarStart;
    Ref<ParticleSystem> ptUpGoldBarStart;
    Ref<ParticleSystem> ptUpGoldBarEnd;
    RoutineHandle m_coinRise;
    RoutineHandle m_goldBarRise;
};
