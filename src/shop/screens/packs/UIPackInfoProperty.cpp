/*
 * Fills one reusable row of a pack's contents list, either as a rod level or as a booster. A rod's
 * picture is a named sprite and a booster's is a loaded texture, held by two widgets. Each filling
 * method therefore turns its own widget on and the other off, so that a row that changes kind does
 * not keep the earlier picture.
 */
#include "shop/screens/packs/UIPackInfoProperty.h"

#include "assets/ResourceManager.h"
#include "core/localisation/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "refdata/DataManager.h"

void UIPackInfoProperty::Bind(Binder& bind) {
    bind(FIELD(m_ItemIcon), FIELD(m_ItemIconTexture), FIELD(m_ItemName), FIELD(m_ItemCount), FIELD(m_LineObj));
}

void UIPackInfoProperty::OnInitEquipItem(int level, int count, bool islastObj) {
    m_ItemIcon->Object().SetActive(true);
    m_ItemIconTexture->Object().SetActive(false);
    // Level 2 asks for the sprite IconInfoLv2 and the text key FishingRodLv2, so a new rod level
    // needs both.
    m_ItemIcon->SetSpriteName(fmt::format("IconInfoLv{}", level));
    m_ItemName->SetText(Localize(fmt::format("FishingRodLv{}", level)));
    m_ItemCount->SetText(std::to_string(count));
    m_ItemType = EItemType::EQUIP;
    m_LineObj->SetActive(islastObj);
}

void UIPackInfoProperty::OnInitBoosterItem(int itemID, int count, bool islastObj) {
    if (const CRefBoosterItem* booster = DataManager::Instance().GetBoosterInfo(itemID)) {
        m_ItemIcon->Object().SetActive(false);
        m_ItemIconTexture->Object().SetActive(true);
        m_ItemIconTexture->SetTexture(ResourceManager::LoadIcon(booster->AssetID));
        m_ItemName->SetText(Localize(booster->Name));
    }
    m_ItemCount->SetText(std::to_string(count));
    m_ItemType = EItemType::BOOSTER;
    m_LineObj->SetActive(islastObj);
}
