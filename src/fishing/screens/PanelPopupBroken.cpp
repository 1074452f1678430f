/*
 * Shows the fish at stake and the price of another try, and turns the player's click into a
 * request, a notice or a close. `OnIn` fills the widgets and resets `IsRehook`; a paid retry then
 * goes through `SendReTryHookReq`, and `OnReTryHookAck` marks it and closes the popup. The other
 * ways out leave `IsRehook` false.
 */
#include "fishing/screens/PanelPopupBroken.h"

#include "assets/ResourceManager.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/util/UIUtility.h"
#include "core/util/Utility.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "fishing/GameController.h"
#include "messages/FishingMessages.h"
#include "protocol/requests/FishingRequests.h"
#include "refdata/DataManager.h"
#include "views/UIUtilityTables.h"
#include "views/events/UIMastersFishStars.h"

void PanelPopupBroken::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(btnClose), FIELD(btnReplay), FIELD(textureFish), FIELD(TargetFishStar), FIELD(labelGrade),
         FIELD(spriteGrade), FIELD(labelCost), FIELD(spriteCost));
}

void PanelPopupBroken::OnWake() {
    btnClose->OnClick(this, &PanelPopupBroken::OnClickFunction);
    btnReplay->OnClick(this, &PanelPopupBroken::OnClickFunction);
}

void PanelPopupBroken::OnIn(bool /*isFirstCall*/) {
    const auto& info = GameController::Instance().ResultInfo();
    // Without a result the fish widgets keep their old content, but the price is still filled in.
    if (info) {
        if (const CRefFish* fish = DataManager::Instance().GetFishInfo(info->FishID)) {
            labelGrade->SetText(UIUtility::GetFishGradeName(static_cast<EGrade>(fish->Grade)));
            spriteGrade->SetSpriteName(UIUtility::GetLevelBackGradeName(static_cast<EGrade>(fish->Grade)));
            // The icon comes through `OnLoadAssetBundle`, so the rest of the popup does not wait
            // for it.
            ResourceManager::AssetBundleLoad(fish->AssetID, AssetEnum::FishIcon,
                                             {this, &PanelPopupBroken::OnLoadAssetBundle});
        }
        TargetFishStar->Show(info->StarCnt);
    }
    // The price may change with the tables, so it is read at every opening.
    m_costAmount = DataManager::Instance().GetCommonConfig<int>("RetryCostAmount");
    m_costType = static_cast<ECostType>(DataManager::Instance().GetCommonConfig<int>("RetryCostType"));
    labelCost->SetText(Utility::GetNumberChange(m_costAmount));
    spriteCost->SetSpriteName(m_costType == ECostType::COIN ? "Icon_CoinSmall" : "Icon_CashSmall");
    IsRehook = false;
}

void PanelPopupBroken::OnLoadAssetBundle(const LoadedAsset& loaded) {
    // An asset that is not a texture leaves the present picture in place.
    if (auto texture = loaded.AsTexture()) textureFish->SetTexture(std::move(texture));
}

void PanelPopupBroken::OnClickFunction(SceneObject& go) {
    if (&go == btnClose.Get()) return Out();
    if (&go != btnReplay.Get()) return;
    // The popup stays open after sending; the acknowledgement closes it.
    if (UIUtility::CheckNeedCost(m_costType, m_costAmount)) return FishingRequests::Instance().SendReTryHookReq();
    // Coins and gold bars have a shortage notice; a shortage of another cost type just closes the
    // popup.
    if (m_costType != ECostType::COIN && m_costType != ECostType::GOLDBAR) return Out();
    const EErrorCode code =
        m_costType == ECostType::GOLDBAR ? EErrorCode::NOT_ENOUGH_GOLDBAR : EErrorCode::NOT_ENOUGH_COIN;
    // The popup closes from the notice's callback, so the player sees the reason first.
    UIPopupPanelManager::Instance().SetNoticeError(static_cast<int>(code), NoticeButtonType::Ok,
                                                   {this, [this] { Out(); }});
}

void PanelPopupBroken::OnReTryHookAck() {
    // Set before `Out`, so that whoever waits for the close reads the new value.
    IsRehook = true;
    Out();
}
