#pragma once

#include "core/SceneComponent.h"
#include "messages/TackleMessages.h"

class Label;

/// One add-on line of a material rod in the rod level-up: a plain add-on with its value, or a targeted one whose target
/// takes the rod's grade colour while the rod is picked.
class UIEquipLevelUpAddOnProperty : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    void SetAddOn(const CPlayerEquipAddOnInfo* addoninfo, const CPlayerEquipInfo& equipInfo);
    void OnSelect(bool isActive);
    /// The last line of a row draws no separators.
    void HideLines();

private:
    EGrade m_Grade{};

    Ref<SceneObject> m_UnLockGroup, m_UnLockTargetGroup, m_LineObj, m_LineObj2;
    Ref<Label> m_LabelInfo, m_LabevaluelInfo, m_LabelTargetInfo, m_LabevalueTargetlInfo, m_LabelTargetInfo2;
};
