/*
 * Draws one goal fish in its owned or unowned look, with the player's catch if there is one, and
 * opens the fish's lure on a tap. SetFish and Empty both raise m_shown, which ties an icon load to
 * the fish it was asked for. The fish kept by SetFish is also what OnClick opens, so an emptied
 * row ignores taps.
 */
#include "events/screens/masters/UIMastersFishRow.h"

#include "assets/ResourceManager.h"
#include "core/localisation/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "events/screens/EventRoutes.h"
#include "messages/RankingMessages.h"
#include "refdata/DataManager.h"
#include "tackle/EquipManager.h"
#include "views/events/UIMastersFishStars.h"

void UIMastersFishRow::Bind(Binder& bind) {
    bind(FIELD(RootWidget), FIELD(BtnOpenFishPopup), FIELD(GoEmpty), FIELD(GoOFF), FIELD(TextureFish_OFF),
         FIELD(LaeblFishName_OFF), FIELD(GoDontCatch), FIELD(GoOn), FIELD(TextureFish), FIELD(LaeblFishName),
         FIELD(StarList), FIELD(LabelPoint), FIELD(GoCatch));
}

void UIMastersFishRow::OnWake() {
    BtnOpenFishPopup->OnClick(this, [this](SceneObject&) { OnClick(); });
}

void UIMastersFishRow::SetFish(const CRefFish& refFish, const CMastersRankingFishInfo* fishInfo) {
    // Only the address is kept, so the reference row must outlive its use here, until Empty or the
    // next SetFish.
    m_refFish = &refFish;
    GoEmpty->SetActive(false);
    // Owning the lure picks the look; whether the fish was caught is shown separately further
    // down.
    const bool owned = EquipManager::Instance().GetLureInfo(refFish.FishID) != nullptr;
    GoOn->SetActive(owned);
    GoOFF->SetActive(!owned);
    const std::string name = Localize(refFish.Name);
    (owned ? LaeblFishName : LaeblFishName_OFF)->SetText(name);
    // Zeros go in first; if there is a catch, its stars and points replace them below.
    if (!owned) {
        StarList->Show(0);
        LabelPoint->SetText("0");
    }
    const int request = ++m_shown;
    ResourceManager::AssetBundleLoad(
        refFish.AssetID, AssetEnum::FishIcon,
        {this, [this, request](const LoadedAsset& loaded) { OnLoadIcon(loaded, request); }});
    GoCatch->SetActive(fishInfo != nullptr);
    GoDontCatch->SetActive(fishInfo == nullptr);
    if (!fishInfo) return;
    StarList->Show(fishInfo->StarCnt);
    LabelPoint->SetText(std::to_string(fishInfo->Point));
}

void UIMastersFishRow::Empty() {
    // Makes an icon still loading for the former fish fail the check in OnLoadIcon.
    ++m_shown;
    m_refFish = nullptr;
    GoEmpty->SetActive(true);
    GoOn->SetActive(false);
    GoOFF->SetActive(false);
    GoCatch->SetActive(false);
    GoDontCatch->SetActive(false);
}

void UIMastersFishRow::OnLoadIcon(const LoadedAsset& loaded, int request) {
    if (request != m_shown) return;
    if (auto texture = loaded.AsTexture()) {
        // Both looks get the icon, whichever is visible. The copy has to come before the move,
        // which leaves the local pointer empty.
        TextureFish->SetTexture(texture);
        TextureFish_OFF->SetTexture(std::move(texture));
    }
}

void UIMastersFishRow::OnClick() {
    if (!m_refFish) return;
    EventRoutes::OpenLure(*m_refFish, m_onClosePopup);
}
