/*
 * Switches a tooltip on for one lure stat, with the picture and text that belong to it.
 */
#include "tackle/screens/UILureAddOnTooltip.h"

#include "engine/ui/widgets/Label.h"

void UILureAddOnTooltip::Bind(Binder& bind) { bind(FIELD(lbDesc), FIELD(goHP), FIELD(goLenth), FIELD(goFishingProb)); }

void UILureAddOnTooltip::Init() {
    goHP->SetActive(false);
    goLenth->SetActive(false);
    goFishingProb->SetActive(false);
}

void UILureAddOnTooltip::OnLureAddOnTooltip(bool bOn, eLureAddOn kind) {
    SetActive(bOn);
    if (!bOn) return;
    // Clears the picture of the previous kind first, since the switch below only turns pictures
    // on.
    Init();
    const auto show = [this](const Ref<SceneObject>& picture, std::string_view term) {
        picture->SetActive(true);
        lbDesc->SetTerm(term);
    };
    switch (kind) {
        case eLureAddOn::FISHING_PROB: return show(goFishingProb, "Fish_Rate_Tooltip");
        case eLureAddOn::LENTH: return show(goLenth, "Fish_Length_Tooltip");
        case eLureAddOn::HP: return show(goHP, "Fish_HP_Tooltip");
        // The text is not touched here, so the label keeps its last term.
        case eLureAddOn::None: return;
    }
}
