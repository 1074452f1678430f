/*
 * Draws level-up rewards two to a row. A slot passes each reward to its left or right half, which
 * writes the count and shows either the goods picture or the booster picture. The left half must
 * be filled before the right, because filling it hides the right group.
 */
#include "shop/screens/gifts/UIUserLevelReward.h"

#include "assets/ResourceManager.h"
#include "core/util/Utility.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "refdata/DataManager.h"

void UIUserLevelReward::Bind(Binder& bind) { bind(FIELD(lbItemCount), FIELD(txtGoods), FIELD(txtBooster)); }

void UIUserLevelReward::SetInfo(EItemType eItemType, int ItemID, int ItemCount) {
    lbItemCount->SetText(Utility::GetNumberChange(ItemCount));
    const char* goods = nullptr;
    switch (eItemType) {
        case EItemType::COIN: goods = "Icon_Coin1"; break;
        case EItemType::GOLDBAR: goods = "Icon_Cash1"; break;
        case EItemType::COIN_VARIATION: goods = "Icon_Coin2"; break;
        case EItemType::GOLDBAR_VARIATION: goods = "Icon_Cash2"; break;
        case EItemType::BOOSTER: {
            // A cell can be filled again with another kind of reward, so the picture not in use is
            // switched off each time.
            txtGoods->SetActive(false);
            txtBooster->SetActive(true);
            const CRefBoosterItem* booster = DataManager::Instance().GetBoosterInfo(ItemID);
            txtBooster->SetTexture(booster ? ResourceManager::LoadIcon(booster->AssetID) : nullptr);
            return;
        }
        // Any other type leaves both pictures as they are; only the count has changed.
        default: return;
    }
    txtBooster->SetActive(false);
    txtGoods->SetActive(true);
    txtGoods->SetTexture(ResourceManager::LoadIcon(goods));
}

void UIUserLevelRewardSlot::Bind(Binder& bind) {
    bind(FIELD(goLeftGroup), FIELD(goRightGroup), FIELD(m_LeftUIUserLevelReward), FIELD(m_RightUIUserLevelReward));
}

void UIUserLevelRewardSlot::SetInfo(bool bLeft, EItemType eItemType, int ItemID, int ItemCount) {
    if (bLeft) {
        goLeftGroup->SetActive(true);
        // A reused row may still show a second reward from an earlier gift; it stays hidden unless
        // a right reward follows.
        goRightGroup->SetActive(false);
        m_LeftUIUserLevelReward->SetInfo(eItemType, ItemID, ItemCount);
    } else {
        goRightGroup->SetActive(true);
        m_RightUIUserLevelReward->SetInfo(eItemType, ItemID, ItemCount);
    }
}
