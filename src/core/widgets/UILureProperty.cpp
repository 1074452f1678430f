#include "core/widgets/UILureProperty.h"

#include "core/localisation/Localization.h"
#include "core/util/Utility.h"
#include "messages/Enums.h"

namespace {

constexpr float kAddOnValueScale = 100;
constexpr std::string_view kPlain = "+{0:F1}";
constexpr std::string_view kPercent = "+{0:F1}%";
/// A row that holds nothing yet stays readable but steps back behind the rows that hold a value.
constexpr float kDisabledAlpha = 0.55f;

/// The format of an effect's value; empty for an effect that the numbering lacks.
std::string_view FormatOf(UILureProperty::EPropertySlotType type, uint8_t effect) {
    if (type == UILureProperty::EPropertySlotType::LicenseEffect) {
        using enum ELicenseEffect;
        if (effect == static_cast<uint8_t>(ADD_FISH_PROB)) return kPercent;
        if (effect == static_cast<uint8_t>(ADD_DAMAGE) || effect == static_cast<uint8_t>(ADD_ATTACK_SPEED))
            return kPlain;
        return {};
    }
    using enum ELicenseAddOnEffect;
    if (effect == static_cast<uint8_t>(ADD_FISH_SIZEUP) || effect == static_cast<uint8_t>(ADD_FISH_PROB))
        return kPercent;
    if (effect == static_cast<uint8_t>(ADD_DAMAGE)) return kPlain;
    return {};
}

}  // namespace

void UILureProperty::SetPropertyValue(uint8_t eAddOnEffect, float Value) {
    const std::string_view format = FormatOf(ePropertySlotType, eAddOnEffect);
    if (format.empty()) return;
    // Add-ons are sent in hundredths; a licence level's effects are sent as they are shown.
    if (ePropertySlotType != EPropertySlotType::LicenseEffect) Value /= kAddOnValueScale;
    lbproperty->SetText(Utility::SafeStringFormat(format, Value));
    ShowDisabled(false);
}

void UILureProperty::DisableSlot() {
    lbproperty->SetText(Localize("License_Addon_Title_Disable"));
    ShowDisabled(true);
}

void UILureProperty::ShowDisabled(bool disabled) {
    const float alpha = disabled ? kDisabledAlpha : 1;
    lbproperty->SetAlpha(alpha);
    spproperty->SetAlpha(alpha);
}
