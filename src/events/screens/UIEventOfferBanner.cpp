#include "events/screens/UIEventOfferBanner.h"

#include "assets/ResourceManager.h"
#include "common/Cooldown.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "refdata/DataManager.h"
#include "views/events/EventTexts.h"

void UIEventOfferBanner::Bind(Binder& bind) {
    bind(FIELD(BtnOfferBanner), FIELD(TextureOfferBanner), FIELD(GridOfferItem), FIELD(offerProperty),
         FIELD(LabelOfferTime));
}

void UIEventOfferBanner::OnWake() {
    SetTemplate();
    BtnOfferBanner->OnClick(this, [this](SceneObject&) { Clicked(); });
}

void UIEventOfferBanner::SetTemplate() {
    if (m_cells.IsReady()) return;
    m_cells.SetTemplate(offerProperty, GridOfferItem);
    offerProperty->SetActive(false);
}

void UIEventOfferBanner::Show(const CRefShopProduct* product, const std::string& bannerAssetID,
                              std::optional<DateTime> endTime) {
    // An offer with neither a product nor a picture would be an empty frame.
    if (!product && bannerAssetID.empty()) return HideBanner();
    SetActive(true);
    if (endTime) {
        m_offerEndTime = *endTime;
        m_isOfferTime = true;
    }
    if (!bannerAssetID.empty()) {
        ResourceManager::AssetBundleLoad(bannerAssetID, AssetEnum::Banner, {this, &UIEventOfferBanner::OnLoadBanner});
    }
    if (!product) return;
    // The popups fill their offer while the part of them that holds it may still be hidden, never yet woken.
    SetTemplate();
    const std::vector<ItemRewardInfo> items =
        RewardItemsOf(static_cast<EItemType>(product->ItemType), product->ItemKey, product->ItemAmount);
    m_cells.Fill(items.size(), "{0:02}_Offer", 0,
                 [&](UIEventRewardItemSlot& cell, size_t i) { cell.InitItem(items[i]); });
}

void UIEventOfferBanner::HideBanner() {
    m_isOfferTime = false;
    SetActive(false);
}

void UIEventOfferBanner::OnLoadBanner(const LoadedAsset& loaded) {
    // A picture that fails to come leaves the one shown before.
    if (auto texture = loaded.AsTexture()) {
        TextureOfferBanner->SetTexture(std::move(texture));
        TextureOfferBanner->SetActive(true);
    }
}

void UIEventOfferBanner::OnFrame() {
    if (!m_isOfferTime) return;
    const TimeSpan remaining = m_offerEndTime - ServerNow();
    if (remaining.TotalSeconds() > 0) {
        LabelOfferTime->SetText(EventTexts::RemainingTimeText(remaining));
        return;
    }
    HideBanner();
}
