#pragma once

#include <string>
#include <vector>

#include "base/time/DateTime.h"
#include "views/shop/UISpecialOfferProperty.h"

class TextureWidget;
struct CRefShopProduct;

/// Shows one card for each item, reusing the cards made before by index and making the missing ones from the
/// template under `parent`; the cards beyond the items are hidden.
void FillOfferCards(const Ref<UISpecialOfferProperty>& source, SceneObject& parent, Refs<UISpecialOfferProperty>& cards,
                    const std::vector<cSepcialOfferItemInfo>& items);
/// An offer's picture: the game's own when it ships one, else the downloaded one.
void ShowOfferPicture(SceneComponent& owner, const Ref<TextureWidget>& picture, const std::string& asset);
/// A countdown's text for `left` time: days and hours, else hours and minutes, else minutes and seconds.
std::string FormatTimeLeft(TimeSpan left);
/// Moves an object among its siblings to the place that its name takes in their order: a list of the shop keeps its
/// entries in the order of their names, which carry their places.
void PlaceByName(SceneObject& object);
/// Buys the product with coins or gold bars, or starts its store purchase.
void BuyOfferProduct(const CRefShopProduct& product);
