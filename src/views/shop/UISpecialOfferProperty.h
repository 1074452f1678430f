#pragma once

#include <vector>

#include "core/SceneComponent.h"
#include "messages/Enums.h"

class Label;
class Sprite;
class TextureWidget;
struct CRefShopProduct;
enum class AssetEnum : int32_t;

/// What one card of an offer shows: an item and its amount.
struct cSepcialOfferItemInfo {
    EItemType m_ItemType = EItemType::NONE;
    /// A fish, rod, booster, pack, pack variation group or map id, by type.
    int m_ItemID = 0;
    int m_ItemCount = 0;
};

/// One card of an offer: the picture, name and amount of one item, in the group of its kind. A tap opens the item's
/// information popup.
class UISpecialOfferProperty final : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    void InitItem(const cSepcialOfferItemInfo& item);

    EItemType ItemType() const { return m_ItemType; }
    int ItemKey() const { return m_ItemKey; }

    /// The cards of an offer's product: a package's first rows, or the product's own item.
    static std::vector<cSepcialOfferItemInfo> ItemsOf(const CRefShopProduct& product);

private:
    void OnWake() override;
    void OnClickFunction(SceneObject& go);
    /// Shows a group with its name and count; the picture is set apart.
    void ShowGroup(const Ref<SceneObject>& group, const Ref<Label>& name, const Ref<Label>& count,
                   const std::string& text);
    void ShowBuiltIn(const Ref<TextureWidget>& picture, std::string_view asset);
    void ShowBundled(const Ref<TextureWidget>& picture, const std::string& asset, AssetEnum kind, bool onlyIfActive);

    Ref<SceneObject> m_PackGroup, m_BoosterGroup, m_EquipGroup, m_LureGroup, m_CoinGroup, m_CashGroup, m_LicenseGroup;
    Ref<Label> m_PackName, m_BoosterName, m_EquipName, m_LureName, m_CoinName, m_CashName, m_LicenseMapName;
    Ref<Label> m_PackCount, m_BoosterCount, m_EquipCount, m_LureCount, m_CoinCount, m_CashCount, m_LicenseCount;
    Ref<TextureWidget> m_PackImage, m_BoosterImage, m_EquipImage, m_LureImage, m_CoinImage, m_CashImage, m_LicenseImage;
    Ref<Label> m_LureGrade;
    Ref<Sprite> m_LureGradeBack;

    EItemType m_ItemType = EItemType::NONE;
    int m_ItemKey = 0;
    int m_ItemAmount = 0;
    /// Counts the items shown, so that a picture that comes late for an earlier item is dropped.
    int m_shown = 0;
};
