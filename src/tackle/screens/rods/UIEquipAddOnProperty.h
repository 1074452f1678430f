#pragma once

#include "core/SceneComponent.h"
#include "messages/TackleMessages.h"

class Label;
class Sprite;

/// One add-on row of a rod: a plain add-on with its value, a targeted one with its target in the rod's grade colour,
/// or the locked row that says at which level the next add-on opens.
class UIEquipAddOnProperty : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    /// Draws `addOn` of `rod`; without one, the locked row.
    void SetAddOn(const CPlayerEquipAddOnInfo* addOn, const CPlayerEquipInfo& rod);
    /// Shows or hides the row's lock, which the level-up result puts on the add-on the level brought.
    void ShowLock(bool shown) { m_LockGroup->SetActive(shown); }

private:
    void SetLocked(const CPlayerEquipInfo& rod);

    Ref<SceneObject> m_UnLockGroup, m_UnLockTargetGroup, m_LockGroup, m_LineObj;
    Ref<Label> m_LabelInfo, m_LabevaluelInfo;
    Ref<Label> m_LabelTargetInfo, m_LabelTargetInfo2, m_LabevalueTargetlInfo;
    Ref<Label> m_LockInfo;
    /// Each kind's own icon, in the plain row and in the row that names its target.
    Ref<Sprite> m_AddOnIcon, m_AddOnTargetIcon;
};
