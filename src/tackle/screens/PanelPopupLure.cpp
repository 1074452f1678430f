#include "tackle/screens/PanelPopupLure.h"

#include <algorithm>

#include <fmt/format.h>

#include "assets/ResourceManager.h"
#include "core/UIManager.h"
#include "core/audio/AudioManager.h"
#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/device/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/DrawPanel.h"
#include "engine/ui/containers/CenterOnChild.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "lobby/PanelMain.h"
#include "lobby/PanelTop.h"
#include "protocol/AccountManager.h"
#include "protocol/news/TackleNews.h"
#include "protocol/platform/PlatformManager.h"
#include "protocol/requests/TackleRequests.h"
#include "quests/QuestManager.h"
#include "refdata/DataManager.h"
#include "shop/ShopManager.h"
#include "tackle/EquipManager.h"
#include "views/lures/LureLook.h"

namespace {

constexpr float kTooltipSeconds = 5;
/// The lobby's top bar stays over this popup, so its frame stands lower than a plain popup's.
constexpr float kBelowTopBar = 100;
constexpr Vec3 kFishStage{5000, 0, 0};
constexpr int kLobbyTopDepth = 9;
constexpr const char* kFishCellName = "{0:03}_ScrollContents";

/// The look of a fish that the player does not own yet: its outline alone.
std::shared_ptr<Material> LockMaterial() {
    static const Color kLockColor = Color::FromBytes(0x0E, 0x2A, 0x47);
    auto material = std::make_shared<Material>(Shader::Silhouette);
    material->SetColor("color", kLockColor);
    return material;
}

std::string UseFishKey(int mapID) { return fmt::format(fmt::runtime(PanelPopupLure::MAP_USEFISHID), mapID); }

}  // namespace

void PanelPopupLure::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_MainPanel), FIELD(m_CloseBtn), FIELD(m_SingleEquipBtn), FIELD(m_EquipBtn), FIELD(m_UpgradeBtn),
         FIELD(m_UpgradeResultBtn), FIELD(m_GoShopBtn), FIELD(m_SingleEquipBtnBack), FIELD(m_EquipBtnBack),
         FIELD(m_SingleEquipBtnLabel), FIELD(m_EquipBtnLabel), FIELD(m_UpgradePrice), FIELD(m_UpgradeBtnGroup),
         FIELD(BtnAddOnHp), FIELD(BtnAddOnLenth), FIELD(BtnAddOnFishingProb), FIELD(BtnOffAddOn), FIELD(m_MapScroll),
         FIELD(m_FishScroll), FIELD(m_MapGrid), FIELD(m_FishGrid), FIELD(m_MapContents), FIELD(m_FishContents),
         FIELD(m_Center), FIELD(m_ListTop), FIELD(m_ListBottom), FIELD(m_ListCenterTarget), FIELD(m_FishParent),
         FIELD(CameraFish), FIELD(txtFishImage), FIELD(m_MapTexture), FIELD(txtProfileImage),
         FIELD(m_UILureAddOnTooltip), FIELD(m_FishSelectClip), FIELD(TutorialTapGroup), FIELD(TutorialDragGroup),
         FIELD(lbTutorialDragMsg), FIELD(m_DefaultGroup), FIELD(m_DefaultMapGroup));
    bind(FIELD(m_FishGroup), FIELD(m_MapGroup), FIELD(m_FishName), FIELD(m_FishGrade), FIELD(m_FishGradeBack),
         FIELD(m_LabelHP), FIELD(m_LabelLength), FIELD(m_LabelLengthPlus), FIELD(m_LabelTarget),
         FIELD(m_LabelTargetPlus), FIELD(m_HPGauge), FIELD(m_LengthGauge), FIELD(m_TargetGauge), FIELD(m_HPGaugeBar),
         FIELD(m_LengthGaugeBar), FIELD(m_LengthGaugePlusBar), FIELD(m_TargetGaugeBar), FIELD(m_TargetGaugePlusBar),
         FIELD(m_RecordGroup), FIELD(m_StarGroup), FIELD(m_BestPoint), FIELD(m_StatGroup), FIELD(m_UpgradeGroup),
         FIELD(m_LockGroup), FIELD(m_MaxLevel), FIELD(m_UpgradeArrow), FIELD(m_CardLevel), FIELD(m_UpgradeMapGroup),
         FIELD(m_LockMapGroup), FIELD(m_MaxMapLevel), FIELD(m_UpgradeMapArrow), FIELD(m_CardMapCountGauge),
         FIELD(m_MapFishInfo), FIELD(m_CardCount), FIELD(m_CardCountGauge), FIELD(m_CardCountGaugeBar),
         FIELD(m_MapUnLockInfo));
    bind(FIELD(m_LevelUpAni), FIELD(m_FishLevelUpStartAniClip), FIELD(m_MapLevelUpStartAniClip),
         FIELD(m_LevelUpAniClip), FIELD(m_LevelUpEndAniClip), FIELD(m_UserLevelUpAniClip), FIELD(m_UpgradBack),
         FIELD(m_LevelUpObj), FIELD(m_LevelUpEffect), FIELD(m_FishEffectObj), FIELD(m_UserPrograssBar),
         FIELD(m_LabelUserLevel), FIELD(m_UserExpPoint), METHOD(InvokeAddOnTooltip));
}

void PanelPopupLure::OnWake() {
    m_LockMaterial = LockMaterial();
    BtnAddOnHp->OnClick(this, &PanelPopupLure::OnClickAddOnHp);
    BtnAddOnLenth->OnClick(this, &PanelPopupLure::OnClickAddOnLenth);
    BtnAddOnFishingProb->OnClick(this, &PanelPopupLure::OnClickAddOnFishingProb);
    BtnOffAddOn->OnClick(this, &PanelPopupLure::OnClickOffAddOn);
    for (const Ref<SceneObject>& button :
         {m_CloseBtn, m_SingleEquipBtn, m_EquipBtn, m_UpgradeBtn, m_UpgradeResultBtn, m_GoShopBtn}) {
        button->OnClick(this, &PanelPopupLure::OnClickFunction);
    }
    m_FishScroll->onDragStarted.Add(this, &PanelPopupLure::OnDragStart);
    m_FishScroll->onDragFinished.Add(this, &PanelPopupLure::OnDragStop);
    m_Center->onCenter.Add(this, &PanelPopupLure::OnCenter);
    m_MapTabs.SetTemplate(m_MapContents, m_MapGrid);
    m_FishList.SetTemplate(m_FishContents, m_FishGrid);
    m_DefaultGroup->SetActive(true);
    m_DefaultMapGroup->SetActive(true);
    Object().Find("Frame")->SetLocalPosition({0, -kBelowTopBar, 0});
    // The fish is drawn in the world, away from everything else, and only its picture stands in the popup.
    m_DefaultMapGroup->SetParent(Scene::Instance().Root());
    m_DefaultMapGroup->SetLocalPosition(kFishStage);
    m_DefaultMapGroup->SetLocalScale(Vec3(1));
    m_DefaultMapGroup->SetLocalRotation(Quat(1, 0, 0, 0));
}

void PanelPopupLure::OnIn(bool) {
    PanelRegistry::Instance().Get<PanelTop>()->SetGoldLable(CommonDefine::eMainTabState::Shop);
    m_IsClickClose = false;
    m_CenterIndex = -1;
    m_TargetTr = nullptr;
    UIManager& ui = UIManager::Instance();
    ui.TopMenuOnOff(false);
    PlatformManager::Instance().GetMyProfileImage({this, &PanelPopupLure::OnProfileImage});
    ui.BottomMenuStartAni(true);
    ui.OutNow();
    ui.OutNow.Add(this, &PanelPopupLure::OutNow);
    if (m_MainPanel) ui.SetTopDepth(m_MainPanel->Depth() + 1);

    for (const Ref<SceneObject>& hidden : {m_UpgradBack, m_UpgradeResultBtn, m_LevelUpEffect, m_LevelUpObj}) {
        hidden->SetActive(false);
    }
    m_SelectFishInfo = nullptr;
    m_SelectFishLevelInfo = nullptr;
    m_UserLevel = AccountManager::Instance().Level();
    m_UserExp = AccountManager::Instance().Exp();
    ui.MainContentsOnOff(false);
    CameraFish->SetEnabled(true);

    TackleNews& network = TackleNews::Instance();
    network.LureUseDelegateEvent.Add(this, &PanelPopupLure::OnLureEquipEvent);
    network.LureLevelUpDelegateEvent.Add(this, &PanelPopupLure::OnLureLevelUpEvent);
    m_onEquipEvent = nullptr;
    Localization::Instance().Changed.Add(this, &PanelPopupLure::Retranslate);

    const int questFish = QuestManager::Instance().QuestFishID;
    const int target = questFish > 0 ? questFish : EquipManager::Instance().MyLureInfo()->ID;
    if (const CRefFish* fish = DataManager::Instance().GetFishInfo(target)) {
        SetMap(fish->MapID);
        SetFish(fish->MapID, questFish);
    }
    if (ActiveInHierarchy()) m_coTargetPos = StartRoutine(SetTargetPosition());
}

void PanelPopupLure::OnOut() {
    TackleNews& network = TackleNews::Instance();
    network.LureUseDelegateEvent.Remove(this, &PanelPopupLure::OnLureEquipEvent);
    network.LureLevelUpDelegateEvent.Remove(this, &PanelPopupLure::OnLureLevelUpEvent);
    Localization::Instance().Changed.Remove(this, &PanelPopupLure::Retranslate);
    UIManager& ui = UIManager::Instance();
    ui.TopMenuOnOff(true);
    ui.MainContentsOnOff(true);
    ui.BottomMenuStartAni(false);
    ui.OutNow.Remove(this, &PanelPopupLure::OutNow);
    QuestManager::Instance().OpenQuestPopup(m_IsClickClose);
    ui.SetTopDepth(kLobbyTopDepth);
    if (m_IsUpgrad) OnUpgradeReset();
    // The fish's camera draws only while its picture can be seen.
    CameraFish->SetEnabled(false);
    PanelRegistry::Instance().Get<PanelTop>()->SetGoldLable(PanelRegistry::Instance().Get<PanelMain>()->MainTabState());
    const Callback<> closed = std::move(onOut);
    onOut = nullptr;
    closed();
}

void PanelPopupLure::OnBackButton() {
    if (m_IsUpgrad) return OnUpgradeReset();
    m_IsClickClose = true;
    OutNow();
}

// The lists

void PanelPopupLure::SetMap(int MapID) { m_MapTabs.Fill(MapID, {this, &PanelPopupLure::OnClickMap}); }

void PanelPopupLure::SortFish(RowList<CRefFish>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const CRefFish* a, const CRefFish* b) {
        if (LureLook::IsMapLure(*a) != LureLook::IsMapLure(*b)) return LureLook::IsMapLure(*b);
        if (a->Grade != b->Grade) return a->Grade > b->Grade;
        return Localize(a->Name) < Localize(b->Name);
    });
}

void PanelPopupLure::SetFish(int MapID, int QuestFishID) {
    int target = QuestFishID;
    if (target <= 0) {
        target = Preferences::Instance().GetInt(UseFishKey(MapID), 0);
        const int inUse = EquipManager::Instance().MyLureInfo()->ID;
        const CRefFish* inUseFish = DataManager::Instance().GetFishInfo(inUse);
        if (inUseFish && inUseFish->MapID == MapID) target = inUse;
    }
    int centre = -1;
    auto rows = DataManager::Instance().GetFishMapListInfo(static_cast<uint8_t>(MapID), false);
    if (rows && m_FishScroll) {
        SortFish(*rows);
        bool found = false;
        const CRefFish* fallback = nullptr;
        m_FishList.Fill(rows->size(), kFishCellName, 1, [&](UILureFishProperty& cell, size_t i) {
            const CRefFish* row = (*rows)[i];
            cell.SetFishInfo(row, {this, &PanelPopupLure::OnClickBtnFunction});
            if (row->FishID == target) {
                SetFishState(row);
                centre = static_cast<int>(i);
                found = true;
            } else if (!found && LureLook::IsMapLure(*row)) {
                fallback = row;
                centre = static_cast<int>(i);
            }
        });
        if (!found && fallback) SetFishState(fallback);
    }
    if (ActiveInHierarchy()) m_coOnCenter = StartRoutine(CenterOnIndex(centre));
}

// Centring

Routine PanelPopupLure::SetTargetPosition() {
    constexpr float kWaitSeconds = 0.1f;
    co_await Seconds{kWaitSeconds};
    if (!m_ListCenterTarget || !m_ListTop || !m_ListBottom) co_return;
    const Vec3 top = m_ListTop->LocalPosition(), bottom = m_ListBottom->LocalPosition();
    m_ListCenterTarget->SetLocalPosition({bottom.x, bottom.y + (top.y - bottom.y) * 0.5f, bottom.z});
}

Routine PanelPopupLure::CenterOnIndex(int index) {
    co_await EndOfFrame{};
    const Ref<UILureFishProperty> cell = m_FishList.At(index);
    if (m_Center && cell) m_Center->CenterOn(cell->Object());
}

void PanelPopupLure::OnCenter(SceneObject& centerobj) {
    if (m_IsDrag) return;
    const int index = m_FishList.IndexOf(centerobj);
    if (index < 0 || index == m_CenterIndex) return;
    m_CenterIndex = index;
    m_CenterFish->SetSelect(false);
    m_CenterFish = m_FishList.At(index);
    m_CenterFish->SetSelect(true);
    SetFishState(m_CenterFish->Info());
    AudioManager::Instance().PlayAudioClip(m_FishSelectClip);
    if (m_CenterFish->Info()) CallbackSelectLure(m_CenterFish->FishID());
}

void PanelPopupLure::OnClickBtnFunction(SceneObject& tr, const CRefFish* Fish) {
    if (m_CenterFish && (&tr == &m_CenterFish->Object() || tr.IsInside(m_CenterFish->Object()))) return;
    if (m_Center) m_Center->CenterOn(tr);
    if (Fish) CallbackSelectLure(Fish->FishID);
}

void PanelPopupLure::OnDragStart() {
    m_CenterFish->SetSelect(false);
    m_IsDrag = true;
    CallbackDragStart();
}

void PanelPopupLure::OnDragStop() {
    m_IsDrag = false;
    CallbackDragEnd();
}

void PanelPopupLure::OnUpdate() {
    if (m_IsDrag) TickDrag();
}

void PanelPopupLure::TickDrag() {
    // Each cell that crosses the middle of the list ticks once.
    const Ref<Widget> marker = m_ListCenterTarget->GetComponent<Widget>();
    const Vec2 middle = marker ? marker->ScreenRect().Center() : m_FishScroll->ScreenRect().Center();
    for (const Ref<UILureFishProperty>& cell : m_FishList.Cells()) {
        const Ref<Widget> area = cell ? cell->GetComponent<Widget>() : nullptr;
        if (!area || !cell->ActiveInHierarchy() || !area->ScreenRect().Contains(middle)) continue;
        if (m_TargetTr.Get() == &cell->Object()) return;
        m_TargetTr = &cell->Object();
        AudioManager::Instance().PlayAudioClip(m_FishSelectClip);
        return;
    }
}

void PanelPopupLure::OnClickMap(int index, uint8_t mapid) {
    if (index == m_MapTabs.SelectedIndex()) return;
    m_CenterIndex = -1;
    m_MapTabs.Select(index);
    SetFish(mapid, 0);
}

void PanelPopupLure::OnForceClickFish(const CRefFish& refFish, Callback<> onEquipEvent) {
    m_onEquipEvent = std::move(onEquipEvent);
    const Ref<UILureMapPropery> tab = m_MapTabs.FindMap(refFish.MapID);
    if (!tab) return;
    OnClickMap(tab->MapIndex(), tab->MapID());
    const int index =
        m_FishList.FindIndex([&](const UILureFishProperty& cell) { return cell.FishID() == refFish.FishID; });
    const Ref<UILureFishProperty> cell = m_FishList.At(index);
    if (!cell || !cell->BackBtn()) return;
    m_coOnCenter.Stop();
    m_coTargetPos.Stop();
    OnClickBtnFunction(*cell->BackBtn(), &refFish);
    m_coOnCenter = StartRoutine(CenterOnIndex(index));
}

void PanelPopupLure::SetTutorialTapGroup(bool bActive) { TutorialTapGroup->SetActive(bActive); }

void PanelPopupLure::SetTutorialDragMsg(bool bActive, int FishID) {
    TutorialDragGroup->SetActive(bActive);
    if (!bActive) return;
    if (const CRefFish* fish = DataManager::Instance().GetFishInfo(FishID)) {
        lbTutorialDragMsg->SetText(LocalizeFormat("Tutorial4_2", Localize(fish->Name)));
    }
}

// Buttons

void PanelPopupLure::OnClickFunction(SceneObject& go) {
    if (&go == m_CloseBtn.Get()) {
        m_IsClickClose = true;
        OutNow();
    } else if (&go == m_SingleEquipBtn.Get() || &go == m_EquipBtn.Get()) {
        OnClickUse();
    } else if (&go == m_UpgradeBtn.Get()) {
        OnClickUpgrade();
    } else if (&go == m_UpgradeResultBtn.Get()) {
        OnUpgradeReset();
    } else if (&go == m_GoShopBtn.Get()) {
        OutNow();
        m_onEquipEvent();
        m_onEquipEvent = nullptr;
        UIManager::Instance().MainTabChange(CommonDefine::eMainTabState::Shop);
    }
}

void PanelPopupLure::OnClickUse() {
    if (!m_SelectFishInfo) return;
    EquipManager& equip = EquipManager::Instance();
    if (m_SelectFishInfo->FishID != equip.MyLureInfo()->ID) {
        if (equip.GetLureInfo(m_SelectFishInfo->FishID)) {
            TackleRequests::Instance().SendUseLureReq(m_SelectFishInfo->FishID);
        }
        return;
    }
    OutNow();
    RunEquipEvent();
}

void PanelPopupLure::RunEquipEvent() {
    if (!m_onEquipEvent) return;
    const Callback<> action = std::move(m_onEquipEvent);
    m_onEquipEvent = nullptr;
    action();
    UIManager::Instance().MainTabChange(CommonDefine::eMainTabState::Fishing);
}

void PanelPopupLure::OnClickUpgrade() {
    if (!m_SelectFishInfo || !m_SelectFishLevelInfo) return;
    const EquipManager::Lure lure = EquipManager::Instance().GetLureInfo(m_SelectFishInfo->FishID);
    if (!lure || lure->Count < m_SelectFishLevelInfo->UpgradeCardAmount) return;
    if (AccountManager::Instance().isCoin(m_SelectFishLevelInfo->UpgradeCoinAmount)) {
        TackleRequests::Instance().SendLevelUpLureReq(m_SelectFishInfo->FishID);
        return;
    }
    Notice notice;
    notice.message = LocalizeFormat("Lack_Currency_GotoShop", Localize("Coin"));
    notice.buttons = NoticeButtonType::CancelOk;
    notice.onOk = {this, &PanelPopupLure::OnMoveShop};
    UIPopupPanelManager::Instance().SetNoticePopup(std::move(notice));
}

void PanelPopupLure::OnMoveShop() {
    ShopManager::Instance().OnShopOpen(ESectionType::COIN_SHOP, 0);
    OutNow();
}

void PanelPopupLure::OnLureEquipEvent() {
    if (m_SelectFishInfo) {
        Preferences::Instance().SetInt(UseFishKey(m_SelectFishInfo->MapID), m_SelectFishInfo->FishID);
    }
    OutNow();
    RunEquipEvent();
}

void PanelPopupLure::OnLureLevelUpEvent() { StartRoutine(OnLevelUpAni()); }

void PanelPopupLure::OnClickAddOnHp() { OnAddOnTooltip(true, UILureAddOnTooltip::eLureAddOn::HP); }

void PanelPopupLure::OnClickAddOnLenth() { OnAddOnTooltip(true, UILureAddOnTooltip::eLureAddOn::LENTH); }

void PanelPopupLure::OnClickAddOnFishingProb() { OnAddOnTooltip(true, UILureAddOnTooltip::eLureAddOn::FISHING_PROB); }

void PanelPopupLure::OnClickOffAddOn() { OnAddOnTooltip(false, UILureAddOnTooltip::eLureAddOn::None); }

void PanelPopupLure::OnAddOnTooltip(bool on, UILureAddOnTooltip::eLureAddOn kind) {
    CancelInvoke(strInvokeAddOnTooltip);
    m_UILureAddOnTooltip->OnLureAddOnTooltip(on, kind);
    if (on) Invoke(METHOD(InvokeAddOnTooltip), kTooltipSeconds);
}

void PanelPopupLure::InvokeAddOnTooltip() {
    m_UILureAddOnTooltip->OnLureAddOnTooltip(false, UILureAddOnTooltip::eLureAddOn::None);
}

void PanelPopupLure::OnProfileImage(bool, std::shared_ptr<Texture> picture, const std::string&) {
    if (picture) txtProfileImage->SetTexture(std::move(picture));
}

void PanelPopupLure::OnLoadAssetBundle(const LoadedAsset& loaded) {
    if (!loaded.obj) return;
    if (loaded.type == AssetEnum::MapIcon) {
        if (auto texture = loaded.AsTexture()) {
            m_MapTexture->SetTexture(std::move(texture));
            m_MapTexture->SetActive(true);
        }
        return;
    }
    if (loaded.type != AssetEnum::Fish || !m_SelectFishInfo || loaded.name != m_SelectFishInfo->AssetID) return;
    const auto prefab = loaded.AsPrefab();
    if (!prefab || !m_FishParent) return;
    if (m_FishModel) m_FishModel->Destroy();
    m_FishModel = prefab->Instantiate(*m_FishParent);
    m_FishModel->SetActive(true);
    m_FishModel->SetLocalScale(m_FishModel->LocalScale() *
                               DataManager::Instance().GetFishSize(m_SelectFishInfo->SizeCategory));
    const Layer layer = m_FishParent->GetLayer();
    m_FishModel->ForEachInTree([layer](SceneObject& part) { part.SetLayer(layer); });
    m_FishBase = m_FishModel->GetComponentInChildren<FishBase>();
    m_FishBase->SetRefFish(m_SelectFishInfo);
    m_FishBase->OnPlayFishAni(FishBase::eFishAniType::Idle, false);
    if (!EquipManager::Instance().GetLureInfo(m_SelectFishInfo->FishID)) {
        for (const Ref<Renderer>& renderer : m_FishModel->GetComponentsInChildren<Renderer>()) {
            renderer->SetMaterial(m_LockMaterial);
        }
    }
    if (!CameraFish) return;
    txtFishImage->SetTexture(CameraFish->TargetTexture());
    txtFishImage->SetActive(true);
}
