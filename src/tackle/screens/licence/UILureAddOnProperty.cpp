/*
 * Fills an add-on card with the name of its target fish and its effect rows, or gives it the look
 * of an empty slot. SetInfo goes through SetFishName and SetAddOnProperty, and the rows are
 * addressed by effect number, so a row has a fixed effect whatever the add-on holds.
 */
#include "tackle/screens/licence/UILureAddOnProperty.h"

#include "core/localisation/Localization.h"
#include "core/util/UIUtility.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "refdata/DataManager.h"

namespace {

constexpr std::string_view kDisabled = "License_Addon_Title_Disable";
/// A fish whose lure serves every map.
constexpr uint8_t kAllMapLure = 1;

}  // namespace

void UILureAddOnProperty::Bind(Binder& bind) { bind(FIELD(lbFishName), FIELD(m_UILureproperty)); }

void UILureAddOnProperty::SetInfo(const CPlayerLicenseAddOnInfo* addOn) {
    if (!addOn) return;
    // The target is always a fish; the map's own lure stands for all of the map, and its title says so.
    SetFishName(addOn->TargetID, addOn->LicenseID);
    SetAddOnProperty(addOn->DictEffect);
}

void UILureAddOnProperty::SetFishName(int fishID, uint8_t mapID) {
    const CRefFish* fish = DataManager::Instance().GetFishInfo(fishID);
    if (!fish) return;
    // Other fish go under their own name alone; the map number matters for this kind only.
    if (fish->LureType != kAllMapLure) return SetFishName(*fish);
    if (const CRefMap* map = DataManager::Instance().GetMapInfo(mapID)) {
        lbFishName->SetText(LocalizeFormat("License_Addon_Title_Allmap", Localize(map->Name), Localize(fish->Name)));
    }
}

void UILureAddOnProperty::SetFishName(const CRefFish& fish) { lbFishName->SetText(Localize(fish.Name)); }

void UILureAddOnProperty::SetAddOnProperty(const OrderedMap<ELicenseAddOnEffect, int32_t>& effects) {
    // Clearing comes first, since the loop below touches only rows whose effect is present and a
    // former add-on's rows would stay.
    for (const Ref<UILureProperty>& row : m_UILureproperty) row->EmptySlot();
    for (const auto& [effect, value] : effects) {
        // Effect 1 goes to row 0 and effect 3 to row 2; an effect numbered 0 or 4 gives -1 or 3
        // and is skipped.
        const int index = static_cast<int>(effect) - 1;
        if (index < 0 || index >= kRowCount || index >= static_cast<int>(m_UILureproperty.size())) continue;
        const Ref<UILureProperty>& row = m_UILureproperty[index];
        row->ShowSlot();
        row->ePropertySlotType = UILureProperty::EPropertySlotType::AddOnEffect;
        row->eLicenseAddOnEffect = static_cast<uint8_t>(effect);
        row->SetPropertyValue(static_cast<uint8_t>(effect), static_cast<float>(value));
    }
}

void UILureAddOnProperty::SetEmptySlot() {
    const std::string disabled = Localize(kDisabled);
    lbFishName->SetText(disabled);
    // Each effect's row stays in sight with its icon, so that the card says what the slot will hold.
    for (const Ref<UILureProperty>& row : m_UILureproperty) {
        // SetAddOnProperty may have left the row cleared, so it is shown again before it is
        // disabled.
        row->ShowSlot();
        row->DisableSlot();
    }
}

void UILureAddOnProperty::CopyData(const UILureAddOnProperty& other) {
    if (other.lbFishName) lbFishName->SetText(other.lbFishName->Text());
    // Rows are paired by index, so with unequal counts only the title is taken.
    if (other.m_UILureproperty.size() != m_UILureproperty.size()) return;
    for (size_t i = 0; i < m_UILureproperty.size(); ++i) {
        const UILureProperty& from = *other.m_UILureproperty[i];
        UILureProperty& to = *m_UILureproperty[i];
        to.eLicenseAddOnEffect = from.eLicenseAddOnEffect;
        if (from.lbproperty) to.lbproperty->SetText(from.lbproperty->Text());
        if (from.spproperty) to.spproperty->SetSpriteName(from.spproperty->SpriteName());
    }
}
