#pragma once

#include "core/SceneComponent.h"
#include "core/widgets/UILureProperty.h"
#include "messages/TackleMessages.h"

class Label;
struct CRefFish;

/// An add-on card: the fish it targets and up to three effect rows, row i for effect i + 1.
class UILureAddOnProperty final : public SceneComponent {
public:
    static constexpr int kRowCount = 3;

    void Bind(Binder& bind) override;

    /// Nothing without an add-on.
    void SetInfo(const CPlayerLicenseAddOnInfo* addOn);
    /// A fish of every map is named with the map.
    void SetFishName(int fishID, uint8_t mapID);
    void SetFishName(const CRefFish& fish);
    /// Shows a row for each effect from 1 to 3, in the map's order, and hides the others.
    void SetAddOnProperty(const OrderedMap<ELicenseAddOnEffect, int32_t>& effects);
    /// The texts of a slot that holds nothing.
    void SetEmptySlot();
    /// Takes the other card's texts and icons, row by row.
    void CopyData(const UILureAddOnProperty& other);

    Ref<Label> FishName() const { return lbFishName; }
    const Refs<UILureProperty>& Rows() const { return m_UILureproperty; }

private:
    Ref<Label> lbFishName;
    Refs<UILureProperty> m_UILureproperty;
};
