/*
 * Helpers shared by the shop's offer screens: filling card lists, showing a picture, wording a
 * countdown, starting a purchase and ordering entries. They keep no state of their own; the caller
 * owns the card list and passes it in again on the next fill. Card names and sibling order are
 * tied together by zero-padded numbers.
 */
#include "shop/screens/OfferCards.h"

#include <fmt/format.h>

#include "assets/ResourceManager.h"
#include "core/localisation/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "refdata/tables/ShopRows.h"
#include "shop/ShopManager.h"

void FillOfferCards(const Ref<UISpecialOfferProperty>& source, SceneObject& parent, Refs<UISpecialOfferProperty>& cards,
                    const std::vector<cSepcialOfferItemInfo>& items) {
    if (!source) return;
    source->SetActive(true);
    for (size_t index = 0; index < items.size(); ++index) {
        // Cards are only ever appended, so `index` is at most `cards.size()` here and the lookup
        // below stays in range.
        if (index == cards.size()) cards.push_back(Scene::Instance().Instantiate(source, parent));
        const Ref<UISpecialOfferProperty>& card = cards[index];
        // Two digits make text order match number order up to 99: "02" sorts before "10", while
        // "2" would not.
        card->Object().SetName(fmt::format("{:02}", index + 1));
        card->SetActive(true);
        card->InitItem(items[index]);
    }
    source->SetActive(false);
    for (size_t index = items.size(); index < cards.size(); ++index) cards[index]->SetActive(false);
}

void ShowOfferPicture(SceneComponent& owner, const Ref<TextureWidget>& picture, const std::string& asset) {
    if (!picture || asset.empty()) return;
    if (auto texture = ResourceManager::LoadIcon(asset)) return picture->SetTexture(std::move(texture));
    // The callback holds its own copy of `picture`, so it doesn't depend on this call's arguments.
    ResourceManager::AssetBundleLoad(asset, AssetEnum::Offer, {&owner, [picture](const LoadedAsset& loaded) {
                                                                   if (auto texture = loaded.AsTexture())
                                                                       picture->SetTexture(std::move(texture));
                                                               }});
}

std::string FormatTimeLeft(TimeSpan left) {
    if (left.Days() > 0) return LocalizeFormat("PublicTimeDH", left.Days(), left.Hours(), left.Minutes());
    if (left.Hours() > 0) return LocalizeFormat("PublicTimeHM", left.Hours(), left.Minutes());
    return LocalizeFormat("PublicTimeMS", left.Minutes(), left.Seconds());
}

void BuyOfferProduct(const CRefShopProduct& product) {
    ShopManager& shop = ShopManager::Instance();
    if (static_cast<ECostType>(product.CostType) == ECostType::IAP) {
        shop.BuyProductCheck(&product, {});
    } else {
        shop.BuyProduct(product);
    }
}

void PlaceByName(SceneObject& object) {
    const SceneObject* parent = object.Parent();
    if (!parent) return;
    int index = 0;
    for (const auto& sibling : parent->Children()) {
        // Counts the siblings with smaller names: "02" beside "01" and "03" gets index 1. An equal
        // name isn't counted.
        if (sibling.get() != &object && sibling->Name() < object.Name()) ++index;
    }
    object.SetSiblingIndex(index);
}
