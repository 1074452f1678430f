/*
 * Shows the fish of a pending preview and lets the player go on asking for another or give up. The
 * cast lives in `BoosterPreview`, and this popup reads it to send the same start request again.
 * `SetCallbackSingleGameStart` has to come before the buttons or the answer are used, since they
 * report to the fishing screen through those callbacks. Input is blocked from a request until its
 * answer, and both entering and leaving the popup lift the block.
 */
#include "lobby/PanelPopupPreviewBooster.h"

#include <cmath>

#include "assets/ResourceManager.h"
#include "core/localisation/Localization.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/util/Utility.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "messages/FishingMessages.h"
#include "protocol/news/FishingNews.h"
#include "protocol/requests/FishingRequests.h"
#include "refdata/DataManager.h"
#include "tackle/BoosterPreview.h"
#include "tackle/EquipManager.h"

namespace {

constexpr int kPreview = static_cast<int>(EBoosterID::PREVIEW);
// The bracketed part is colour markup for the label, so both numbers appear in that colour.
constexpr const char* kSizeFormat = "POINT [f8d40f]{0}~{1}";

}  // namespace

void PanelPopupPreviewBooster::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(BtnNextFish), FIELD(BtnClose), FIELD(lbFishName), FIELD(txtFishImage), FIELD(lbFishSize));
}

void PanelPopupPreviewBooster::OnWake() {
    BtnNextFish->OnClick(this, &PanelPopupPreviewBooster::OnClickNextFish);
    BtnClose->OnClick(this, &PanelPopupPreviewBooster::OnClickClose);
}

// The block is set in either case, but a cast equal to the pending one is not stored again. That
// is what happens when `OnClickNextFish` repeats the request.
void PanelPopupPreviewBooster::SetStartGameDate(EGameMode gameMode, EResultCasting resultCasting, int usingLureID) {
    UIPopupPanelManager::Instance().OpenTouchDefence();
    BoosterPreview& preview = BoosterPreview::Instance();
    const BoosterPreview::StartGame& cast = preview.Cast();
    if (!preview.IsPending() || cast.gameMode != gameMode || cast.resultCasting != resultCasting ||
        cast.usingLureID != usingLureID) {
        preview.SetStartGameDate(gameMode, resultCasting, usingLureID);
    }
}

bool PanelPopupPreviewBooster::IsPreviewBooster() const { return BoosterPreview::Instance().IsPending(); }

void PanelPopupPreviewBooster::CancelPreview() { BoosterPreview::Instance().Clear(); }

void PanelPopupPreviewBooster::SetCallbackSingleGameStart(Callback<> start, Callback<> stop, Callback<> giveUp) {
    m_CallbackSingleGameStart = std::move(start);
    m_CallbackSingleGameStop = std::move(stop);
    m_CallbackGiveupFishing = std::move(giveUp);
}

void PanelPopupPreviewBooster::OnIn(bool) {
    UIPopupPanelManager::Instance().CloseTouchDefence();
    FishingNews::Instance().SingGameStartDelegateEvent.Assign(this, &PanelPopupPreviewBooster::OnSingleGameStart);
}

// Leaving drops the pending preview, after which `SetResultInfo` ignores an answer that comes
// late.
void PanelPopupPreviewBooster::OnOut() {
    UIPopupPanelManager::Instance().CloseTouchDefence();
    CancelPreview();
    // In a battle the battle screen takes the answers back when it comes in again.
    FishingNews::Instance().SingGameStartDelegateEvent.Clear();
    UIPopupPanel::OnOut();
}

void PanelPopupPreviewBooster::SetResultInfo(const std::shared_ptr<CHookFishInfo>& info) {
    if (!IsPreviewBooster()) return;
    // The button for another fish shows only while a preview booster is left. It is set before the
    // fish is looked up, so it is right even when no fish is found.
    BtnNextFish->SetActive(EquipManager::Instance().GetMyBoosterCount(kPreview) > 0);
    const CRefFish* fish = info ? DataManager::Instance().GetFishInfo(info->FishID) : nullptr;
    if (!fish) return;
    lbFishName->SetText(Localize(fish->Name));
    ResourceManager::AssetBundleLoad(fish->AssetID, AssetEnum::FishIcon,
                                     {this, &PanelPopupPreviewBooster::OnLoadAssetBundle});
    const auto [low, high] = SizeWindow(info->SizePoint, fish->Grade);
    lbFishSize->SetText(Utility::SafeStringFormat(kSizeFormat, low, high));
}

// The window is `kSpread` of the size to either side: size 100 gives 90 to 110. A narrowing add-on
// counts only on a rod of the fish's own grade. With value 50 it halves the spread to 0.05, so
// size 200 gives 190 to 210.
std::pair<int, int> PanelPopupPreviewBooster::SizeWindow(int sizePoint, int fishGrade) {
    float spread = kSpread;
    const EquipManager::Rod rod = EquipManager::Instance().GetMyEquipInfo();
    if (rod && static_cast<int>(rod->Grade) == fishGrade) {
        for (const auto& addOn : rod->AddOnInfos) {
            if (addOn->ID != kNarrowingAddOn) continue;
            if (addOn->Value > 0) {
                const float narrowing = static_cast<float>(addOn->Value) / 100.f * kSpread;
                // Value 100 closes the window completely. A larger value is ignored and leaves the
                // full spread, so the spread never turns negative.
                if (narrowing <= kSpread) spread = kSpread - narrowing;
            }
            // Only the first add-on with this ID counts, even if its value is 0.
            break;
        }
    }
    const float half = spread * static_cast<float>(sizePoint);
    // The casts drop the fraction: size 55 has a half width of 5.5 and gives 49 to 60.
    return {static_cast<int>(static_cast<float>(sizePoint) - half),
            static_cast<int>(half + static_cast<float>(sizePoint))};
}

void PanelPopupPreviewBooster::OnSingleGameStart(EErrorCode) {
    UIPopupPanelManager::Instance().CloseTouchDefence();
    m_CallbackSingleGameStart();
}

void PanelPopupPreviewBooster::OnLoadAssetBundle(const LoadedAsset& loaded) {
    if (auto texture = loaded.AsTexture()) txtFishImage->SetTexture(texture);
}

// The fishing screen is told to stop before the new request goes out. The block set at the end is
// lifted by `OnSingleGameStart`.
void PanelPopupPreviewBooster::OnClickNextFish(SceneObject&) {
    m_CallbackSingleGameStop();
    const BoosterPreview::StartGame cast = BoosterPreview::Instance().Cast();
    FishingRequests::Instance().SendStartGameReq(cast.gameMode, cast.resultCasting, cast.usingLureID);
    UIPopupPanelManager::Instance().OpenTouchDefence();
}

// The fishing screen hears of the giving up before the popup is told to close.
void PanelPopupPreviewBooster::OnClickClose(SceneObject&) {
    UIPopupPanelManager::Instance().CloseTouchDefence();
    m_CallbackGiveupFishing();
    OutNow();
}
