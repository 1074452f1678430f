#pragma once

#include <memory>
#include <string>

#include "core/SceneComponent.h"
#include "messages/Enums.h"

class Label;
class ProgressBar;
class Sprite;
class Texture;
class TextureWidget;
struct LoadedAsset;
enum class AssetEnum : int32_t;

/// One reward item as a card: a lure with its card progress and upgrade button, a rod, gold bars, coins, a booster
/// or a premium licence.
class UIPackItemSlot final : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    /// Stores the item, hides every group and draws the item.
    void SetItemSlot(EItemType ItemType, int ItemKey, int ItemCnt, uint8_t EquipLevel, int EquipFishID);
    /// Hides the group of every kind of item.
    void InitItem();
    void Show(bool shown);

    EItemType ItemType() const { return m_ItemType; }
    int ItemKey() const { return m_ItemKey; }

private:
    void OnWake() override;
    void SetItem(uint8_t equipLevel, int equipFishID);
    void SetLure();
    void SetEquip(uint8_t equipLevel, int equipFishID);
    void SetLureCardCount(int FishID, int CardCount, int CardLevel);
    void ShowUpgrade(bool shown);
    void ShowPicture(Ref<TextureWidget> target, std::shared_ptr<Texture> texture);
    void LoadAsset(const std::string& assetID, AssetEnum type);
    void OnLoadAsset(const LoadedAsset& loaded, int request);
    void OnClickLureUpgrade(SceneObject&);
    void OnLureUpgraded(int fishID);
    std::string CountText() const;

    Ref<SceneObject> goRoot;
    Ref<SceneObject> goLure;
    Ref<TextureWidget> txtLure, txtMapLure;
    Ref<Label> lbLureName, lbLureMap;
    Ref<Sprite> spLureGrade;
    Ref<Label> lbLureGrade, lbLureCount;
    Ref<SceneObject> goLureLevel;
    Ref<Label> lbLureLevel, lbLureProgress;
    Ref<Sprite> spLureProgress;
    Ref<ProgressBar> pbLureProgress;
    Ref<SceneObject> goLureUpgrade, goBtnLureUpgrade, BtnLureUpgrade;
    Ref<Label> lbLureUpgradeCoin;
    Ref<SceneObject> goEquipment;
    Ref<TextureWidget> txtEquipment, txtEquipLure;
    Ref<Label> lbEquipLevel, lbEquipMap, lbEquipCount;
    Ref<SceneObject> goGold;
    Ref<TextureWidget> txtGold;
    Ref<Label> lbGoldCount;
    Ref<SceneObject> goCoin;
    Ref<TextureWidget> txtCoin;
    Ref<Label> lbCoinCount;
    Ref<SceneObject> goBooster;
    Ref<TextureWidget> txtBooster;
    Ref<Label> lbBoosterName, lbBoosterCount;
    Ref<SceneObject> goLicense;
    Ref<TextureWidget> txtLicenseImage;
    Ref<Label> lbLicenseMapName, lbLicenseCount;

    EItemType m_ItemType = EItemType::NONE;
    int m_ItemKey = 0;
    int m_ItemAmount = 0;
    /// Counts the items drawn, so that a picture that comes late for an earlier item is dropped.
    int m_drawn = 0;
};
