#pragma once

#include "core/SceneComponent.h"
#include "messages/TackleMessages.h"

class Label;

/// One add-on of the rod tooltip: its description, with a targeted add-on's target in the rod's grade colour, and its
/// value.
class UISelectEquipAddOnSlot : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    void SetAddOn(const CPlayerEquipAddOnInfo* addOn, const CPlayerEquipInfo& rod);

private:
    Ref<Label> m_LabelInfo, m_LabevaluelInfo;
};
