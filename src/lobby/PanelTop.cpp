#include "lobby/PanelTop.h"

#include "assets/ResourceManager.h"
#include "common/Cooldown.h"
#include "core/UIManager.h"
#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/util/UIUtility.h"
#include "core/util/Utility.h"
#include "engine/device/Screen.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/DrawPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "events/FishRushManager.h"
#include "events/MastersManager.h"
#include "fishing/GameController.h"
#include "lobby/LobbyArt.h"
#include "lobby/PanelMain.h"
#include "messages/EventMessages.h"
#include "messages/RankingMessages.h"
#include "protocol/AccountManager.h"
#include "protocol/news/TackleNews.h"
#include "protocol/platform/PlatformManager.h"
#include "refdata/DataManager.h"
#include "shop/ShopManager.h"
#include "tackle/EquipManager.h"
#include "views/PlaceTint.h"

namespace {

constexpr const char* kDefaultTopColor = "#191919";
constexpr const char* kRankUpClip = "MainUp";
constexpr const char* kRankDownClip = "MainDown";
constexpr std::string_view kSettings = "PanelPopupSetting";
constexpr std::string_view kCommand = "PanelPopupCommand";
constexpr std::string_view kProfile = "PanelPopupProfile";

int RankOf(const auto& record) { return record ? record->Rank : 0; }

}  // namespace

void PanelTop::BindEventButton(Binder& bind, const EventButtonNames& names, EventButton& event) {
    bind.Field(names.button, event.button);
    bind.Field(names.rank, event.rank);
    bind.Field(names.time, event.time);
    bind.Field(names.lastCall, event.lastCall);
    bind.Field(names.back, event.back);
    bind.Field(names.upAni, event.upAni);
    bind.Field(names.downAni, event.downAni);
}

void PanelTop::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_MainPanel), FIELD(goRushBtnGroup), FIELD(goMasterBtnGroup), FIELD(txtProfileImage), FIELD(m_LabelCoin),
         FIELD(m_LabelGoldBar), FIELD(m_LabelCoinShop), FIELD(m_LabelGoldBarShop), FIELD(m_CoinBack), FIELD(m_LabelLv),
         FIELD(m_ExpGauge), FIELD(m_EffectLevelUp), FIELD(m_PlayUIAni), FIELD(m_PlayUIAniClip), FIELD(m_TopBack),
         FIELD(m_EquipBtn), FIELD(m_EquipTexture), FIELD(m_EquipLevel), FIELD(m_EquipLevelBack), FIELD(m_MenuBtn),
         FIELD(m_GoldBarBtn), FIELD(m_CoinBtn), FIELD(m_GiftBtn), FIELD(m_BtnLicense), FIELD(m_BtnSetting),
         FIELD(AniUpCoin), FIELD(tfUpCoinStart), FIELD(ptUpCoinStart), FIELD(ptUpCoinEnd), FIELD(AniUpGoldBar),
         FIELD(tfUpGoldBarStart), FIELD(ptUpGoldBarStart), FIELD(ptUpGoldBarEnd));
    bind.Field("m_EquipPlaceholder", m_EquipPlaceholder);
    BindEventButton(bind, kRushNames, m_rush);
    BindEventButton(bind, kMastersNames, m_masters);
}

void PanelTop::OnWake() {
    for (Ref<Button> button :
         {m_MenuBtn, m_EquipBtn, m_GoldBarBtn, m_CoinBtn, m_BtnSetting, m_rush.button, m_masters.button}) {
        button->OnClick(this, &PanelTop::OnClickFunction);
    }
    m_BtnLicense->OnClick(this, &PanelTop::OnClickLicense);
}

void PanelTop::OnEnable() {
    RefreshUIFishRush();
    RefreshUIMasters();
}

void PanelTop::OnIn(bool isFirstCall) {
    PlatformManager::Instance().CallbackSuccessInterlock.Add(this, &PanelTop::RefreshPlatformInfo);
    UIManager& hub = UIManager::Instance();
    hub.TopMenuOnOff.Assign(this, &PanelTop::OnOffMenu);
    hub.SetTopDepth.Assign(this, &PanelTop::SetDepth);
    if (isFirstCall) {
        SetPlaceID();
        FishRushManager& rush = FishRushManager::Instance();
        rush.AddUIRefreshCallback({this, &PanelTop::RefreshUIFishRush});
        rush.AddInSettlement({this, &PanelTop::SetRushInSettlement});
        MastersManager& masters = MastersManager::Instance();
        masters.AddUIRefreshCallback({this, &PanelTop::RefreshUIMasters});
        masters.AddInSettlement({this, &PanelTop::SetMastersInSettlement});
        const DataManager& data = DataManager::Instance();
        m_rush.lastCallSeconds = data.GetRushConfig<int>("RushLastCall");
        m_masters.lastCallSeconds = data.GetMastersConfig<int>("MastersLastCall");
        m_rushUnlockLevel = data.GetRushConfig<int>("RushUnlockLevel");
        hub.MainTabChange.Add(this, &PanelTop::SetGoldLable);
        SetGoldLable(PanelRegistry::Instance().Get<PanelMain>()->MainTabState());
    }
    GameController::Instance().SetPlaceEvent.Add(this, &PanelTop::SetPlaceID);
    AccountManager& account = AccountManager::Instance();
    account.SetPlayerInfoEvent.Add(this, &PanelTop::SetPlayerInfo);
    account.CallbackUpdateMoney = {this, &PanelTop::CallbackUpdateMoney};
    TackleNews::Instance().EquipLevelUpDelegateEvent.Add(this, &PanelTop::SetEquipInfo);
    hub.SetTopEquip.Assign(this, &PanelTop::SetEquipInfo);

    m_accountLevel = account.Level();
    SetPlayerInfo();
    SetEquipInfo();
    OnStartAni(false);
    SetProfileImage();
    ShowRankChange(m_rush, RankOf(FishRushManager::Instance().myRecordInfo()));
    ShowRankChange(m_masters, RankOf(MastersManager::Instance().myRecordInfo()));
}

void PanelTop::OnOut() {
    m_coinRise.Stop();
    m_goldBarRise.Stop();
    PlatformManager::Instance().CallbackSuccessInterlock.Remove(this, &PanelTop::RefreshPlatformInfo);
    UIManager::Instance().TopMenuOnOff.Clear();
    AccountManager& account = AccountManager::Instance();
    account.SetPlayerInfoEvent.Remove(this, &PanelTop::SetPlayerInfo);
    account.CallbackUpdateMoney = {};
    TackleNews::Instance().EquipLevelUpDelegateEvent.Remove(this, &PanelTop::SetEquipInfo);
    UIPopupPanel::OnOut();
}

void PanelTop::OnUpdate() {
    UpdateCountdown(m_rush);
    UpdateCountdown(m_masters);
}

void PanelTop::OnClickFunction(SceneObject& clicked) {
    // The settings popup is asked for by name, so the bar needs none of its parts.
    if (&clicked == &m_BtnSetting->Object()) {
        UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<UIPopupPanel>(kSettings));
    } else if (&clicked == &m_MenuBtn->Object()) {
        UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<UIPopupPanel>(kCommand));
    } else if (&clicked == &m_GoldBarBtn->Object()) {
        ShopManager::Instance().OnShopOpen(ESectionType::GOLDBAR_SHOP, 0);
    } else if (&clicked == &m_CoinBtn->Object()) {
        ShopManager::Instance().OnShopOpen(ESectionType::COIN_SHOP, 0);
    } else if (&clicked == &m_rush.button->Object()) {
        OnClickFishRush();
    } else if (&clicked == &m_masters.button->Object()) {
        OnClickMasters();
    }
}

void PanelTop::OnClickLicense(SceneObject&) {
    UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<UIPopupPanel>(kProfile));
}

void PanelTop::OnClickFishRush() {
    FishRushManager& rush = FishRushManager::Instance();
    if (rush.CanReceiveReward()) rush.SendReceiveEventRewardReq();
}

void PanelTop::OnClickMasters() {
    MastersManager& masters = MastersManager::Instance();
    if (masters.CanReceiveReward()) masters.SendReceiveEventRewardReq();
}

void PanelTop::SetPlayerInfo() {
    const AccountManager& account = AccountManager::Instance();
    const std::string coin = Utility::GetNumberChange(account.Coin());
    const std::string goldBar = Utility::GetNumberChange(account.GoldBar());
    m_LabelCoin->SetText(coin);
    m_LabelCoinShop->SetText(coin);
    m_LabelGoldBar->SetText(goldBar);
    m_LabelGoldBarShop->SetText(goldBar);
    m_LabelLv->SetText(LocalizeFormat("Profile_Level", account.Level()));
    const CRefPlayerLevel* next = CReferenceManager::Instance().FindRefPlayerLevel(account.Level() + 1);
    m_ExpGauge->SetFillAmount(next && next->RequireExp > 0 ? static_cast<float>(account.Exp()) / next->RequireExp
                                                           : 1.f);
    if (m_accountLevel < account.Level()) {
        m_EffectLevelUp->Play();
        m_accountLevel = account.Level();
    }
    RefreshFishRushActive();
}

void PanelTop::CallbackUpdateMoney(bool bUpCoin, bool bUpGoldBar) {
    if (!ActiveInHierarchy()) return;
    const Vec3 centre = UIRoot::ScreenToWorld(Vec2(Screen::Instance().Size()) / 2.f);
    tfUpCoinStart->SetPosition(centre);
    tfUpGoldBarStart->SetPosition(centre);
    if (bUpCoin) {
        m_coinRise.Stop();
        m_coinRise = StartRoutine(PlayRise(AniUpCoin, ptUpCoinStart, ptUpCoinEnd, true));
    }
    if (bUpGoldBar) {
        m_goldBarRise.Stop();
        m_goldBarRise = StartRoutine(PlayRise(AniUpGoldBar, ptUpGoldBarStart, ptUpGoldBarEnd, false));
    }
}

Routine PanelTop::PlayRise(Ref<AnimationPlayer> rise, Ref<ParticleSystem> start, Ref<ParticleSystem> end,
                           bool endLater) {
    co_await NextFrame{};
    start->Clear();
    start->Play();
    rise->Stop();
    rise->Play();
    if (endLater) co_await NextFrame{};
    end->Clear();
    end->Play();
}

void PanelTop::SetEquipInfo() {
    const EquipManager::Rod rod = EquipManager::Instance().GetMyEquipInfo();
    if (!rod) return;
    m_EquipLevelBack->SetActive(true);
    m_EquipLevel->SetText(std::to_string(rod->Level));
    m_EquipLevelBack->SetSpriteName(UIUtility::GetLevelBackGradeName(rod->Grade));
    const CRefEquip* row = CReferenceManager::Instance().FindRefEquip(rod->RefID);
    if (!row || row->AssetID.empty()) return;
    ResourceManager::AssetBundleLoad(row->AssetID, AssetEnum::RodIcon, {this, &PanelTop::OnLoadRodIcon});
}

void PanelTop::OnLoadRodIcon(const LoadedAsset& loaded) {
    if (auto texture = loaded.AsTexture()) {
        m_EquipTexture->SetTexture(std::move(texture));
        m_EquipPlaceholder->SetActive(false);
    }
}

void PanelTop::SetPlaceID() {
    const CRefPlace* place = GameController::Instance().PlaceInfo();
    PlaceTint::FromPlace(*m_TopBack, place, &CRefPlace::TopColor, kDefaultTopColor);
}

void PanelTop::SetGoldLable(CommonDefine::eMainTabState mainTabState) {
    const bool isShop = mainTabState == CommonDefine::eMainTabState::Shop;
    m_LabelCoinShop->SetActive(isShop);
    m_LabelGoldBarShop->SetActive(isShop);
    m_LabelCoin->SetActive(!isShop);
    m_LabelGoldBar->SetActive(!isShop);
    m_CoinBack->SetActive(!isShop);
}

void PanelTop::SetRankBreak(EventButton& event, DateTime start, DateTime end) {
    event.rank->SetText(STR_BREAK_RANK);
    event.target = std::max(start, end);
    event.isTime = true;
    // The last-call flag stays as it was: the rush keeps that of its last round, the masters has set its own.
    event.prevRank = std::numeric_limits<int32_t>::max();
}

template <class EventManager>
bool PanelTop::ShowRewardOrBreak(EventButton& event, EventManager& manager) {
    event.lastCall->SetActive(false);
    event.time->SetActive(true);
    if (manager.CanReceiveReward()) {
        event.back->SetActive(true);
        if (const auto reward = manager.EventRankingRewardInfoQueue().Peek()) {
            event.rank->SetText(std::to_string(reward->Rank));
            event.time->SetText(Localize("Rush_Icon_Reward"));
            event.isTime = false;
        }
        return true;
    }
    const bool isBreak = manager.SeasonState() == ESeasonState::BREAK;
    event.back->SetActive(isBreak);
    if (isBreak) SetRankBreak(event, manager.StartTime(), manager.EndTime());
    return isBreak;
}

void PanelTop::RefreshUIFishRush() {
    FishRushManager& rush = FishRushManager::Instance();
    if (ShowRewardOrBreak(m_rush, rush)) return;
    if (rush.SeasonState() == ESeasonState::RUNNING) {
        m_rush.rank->SetText(STR_NONE_RANK);
        if (rush.IsPlayingRound()) {
            if (const auto mine = rush.myRecordInfo(); mine && mine->Rank > 0)
                m_rush.rank->SetText(std::to_string(mine->Rank));
            m_rush.target = rush.RoundEndTime();
            m_rush.isTime = true;
            m_rush.isLastCall = true;
        } else if (!rush.IsSettlemneting()) {
            m_rush.target = rush.EndTime();
            m_rush.isTime = true;
            m_rush.isLastCall = false;
        }
    }
}

void PanelTop::RefreshUIMasters() {
    MastersManager& masters = MastersManager::Instance();
    if (!masters.CanReceiveReward()) m_masters.isLastCall = masters.IsRunning();
    if (ShowRewardOrBreak(m_masters, masters)) return;
    if (masters.IsRunning() && !masters.IsSettlemneting()) {
        if (const auto mine = masters.myRecordInfo())
            m_masters.rank->SetText(mine->Rank > 0 ? std::to_string(mine->Rank) : std::string(STR_NONE_RANK));
        m_masters.target = masters.EndTime();
        m_masters.isTime = true;
    }
}

void PanelTop::SetInSettlement(EventButton& event, std::optional<DateTime> targetTime) {
    event.isTime = targetTime.has_value();
    if (targetTime) event.target = *targetTime;
}

void PanelTop::SetRushInSettlement(std::optional<DateTime> targetTime) { SetInSettlement(m_rush, targetTime); }

void PanelTop::SetMastersInSettlement(std::optional<DateTime> targetTime) { SetInSettlement(m_masters, targetTime); }

void PanelTop::UpdateCountdown(EventButton& event) {
    if (!event.isTime) return;
    const TimeSpan remaining = event.target - ServerNow();
    if (remaining.TotalSeconds() > 0) {
        const bool lastCall = event.isLastCall && remaining.TotalSeconds() < event.lastCallSeconds;
        if (lastCall && !event.lastCall->ActiveSelf()) {
            event.lastCall->SetActive(true);
            event.time->SetActive(false);
        }
        SetTimer(lastCall ? *event.lastCall : *event.time, remaining);
        return;
    }
    if (event.lastCall->ActiveSelf()) {
        event.lastCall->SetActive(false);
        event.time->SetActive(true);
    }
    SetTimer(*event.time, TimeSpan());
    event.rank->SetText(STR_BREAK_RANK);
    event.isTime = false;
}

std::string PanelTop::RemainingTimeText(TimeSpan span) {
    // The minutes go along too, for a text that shows them.
    if (span.Days() >= 1) return LocalizeFormat("PublicTimeDH", span.Days(), span.Hours(), span.Minutes());
    if (span.TotalHours() >= 1) return LocalizeFormat("PublicTimeHM", span.Hours(), span.Minutes());
    return LocalizeFormat("PublicTimeMS", span.Minutes(), span.Seconds());
}

void PanelTop::SetTimer(Label& labelTime, TimeSpan span) { labelTime.SetText(RemainingTimeText(span)); }

void PanelTop::ShowRankChange(EventButton& event, int rank) {
    if (rank == 0) return;
    if (rank != event.prevRank) {
        const Ref<AnimationPlayer>& shown = rank > event.prevRank ? event.downAni : event.upAni;
        shown->SetActive(true);
        StartRoutine(Utility::SimpleAnimationPlay(shown, rank > event.prevRank ? kRankDownClip : kRankUpClip,
                                                  {this, [shown] { shown->SetActive(false); }}));
    }
    event.prevRank = rank;
}

void PanelTop::RefreshFishRushActive() {
    const bool show = AccountManager::Instance().Level() >= m_rushUnlockLevel;
    if (goRushBtnGroup->ActiveSelf() != show) goRushBtnGroup->SetActive(show);
}

void PanelTop::OnStartAni(bool isStart) { LobbyArt::PlayStartAni(m_PlayUIAni, m_PlayUIAniClip, isStart); }

void PanelTop::SetProfileImage() {
    PlatformManager::Instance().GetMyProfileImage(
        {this, [this](bool, std::shared_ptr<Texture> texture, const std::string&) {
             if (texture) txtProfileImage->SetTexture(std::move(texture));
         }});
}

void PanelTop::SetDepth(int depth) { m_MainPanel->SetDepth(depth); }

void PanelTop::OnOffMenu(bool isActive) { m_BtnSetting->SetActive(isActive); }
