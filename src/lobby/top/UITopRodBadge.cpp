/*
 * Shows the player's rod in two stages: level and grade backing at once, the picture when its
 * asset has loaded. OnIn only subscribes to level-up news and OnOut removes the same pair; neither
 * fills the badge itself, so the first SetEquipInfo call has to come from outside.
 */
#include "lobby/top/UITopRodBadge.h"

#include "assets/ResourceManager.h"
#include "core/UIManager.h"
#include "core/util/UIUtility.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "protocol/news/TackleNews.h"
#include "refdata/DataManager.h"
#include "tackle/EquipManager.h"

void UITopRodBadge::Bind(Binder& bind) {
    bind(FIELD(m_EquipTexture), FIELD(m_EquipLevel), FIELD(m_EquipLevelBack));
    bind.Field("m_EquipPlaceholder", m_EquipPlaceholder);
}

void UITopRodBadge::SetEquipInfo() {
    const EquipManager::Rod rod = EquipManager::Instance().GetMyEquipInfo();
    // Without a rod the badge is not cleared; it keeps what it showed before.
    if (!rod) return;
    m_EquipLevelBack->SetActive(true);
    m_EquipLevel->SetText(std::to_string(rod->Level));
    m_EquipLevelBack->SetSpriteName(UIUtility::GetLevelBackGradeName(rod->Grade));
    const CRefEquip* row = CReferenceManager::Instance().FindRefEquip(rod->RefID);
    // Level and backing are already updated here, so a missing row or asset name leaves only the
    // picture as it was.
    if (!row || row->AssetID.empty()) return;
    ResourceManager::AssetBundleLoad(row->AssetID, AssetEnum::RodIcon, {this, &UITopRodBadge::OnLoadRodIcon});
}

void UITopRodBadge::OnLoadRodIcon(const LoadedAsset& loaded) {
    // A load that yields no texture keeps the placeholder's state and the earlier picture.
    if (auto texture = loaded.AsTexture()) {
        m_EquipTexture->SetTexture(std::move(texture));
        m_EquipPlaceholder->SetActive(false);
    }
}

void UITopRodBadge::OnIn() { TackleNews::Instance().EquipLevelUpDelegateEvent.Add(this, &UITopRodBadge::SetEquipInfo); }

void UITopRodBadge::OnOut() {
    TackleNews::Instance().EquipLevelUpDelegateEvent.Remove(this, &UITopRodBadge::SetEquipInfo);
}
