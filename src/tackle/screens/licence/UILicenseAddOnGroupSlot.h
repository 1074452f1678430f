#pragma once

#include <memory>

#include "core/SceneComponent.h"
#include "messages/TackleMessages.h"

class Label;
class SelectLicenseAddOnSlot;
class UILicenseAddOnSlot;

/// One level row of the licence tab: its level and its two add-on slots, the premium one first.
class UILicenseAddOnGroupSlot final : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    /// Row `index` holds the slots numbered 2 index + 1 (premium) and 2 index + 2, both emptied.
    void InitSlot(SelectLicenseAddOnSlot* parent, uint8_t index, bool isPremium);
    /// Shows the lock mark of the licence's kind.
    void SetLockOnOff(bool isPremium, bool on);
    void SetLicenseLevel(int level);
    /// Puts the add-on into the slot that its number names.
    void SetSlot(std::shared_ptr<const CPlayerLicenseAddOnInfo> addOn, bool isPremium);
    void ShowLockBack(bool on);

    Ref<UILicenseAddOnSlot> GetPremiumSlot() const;
    Ref<UILicenseAddOnSlot> GetNomarlSlot() const;
    Ref<SceneObject> LockBack() const { return goLockBack; }
    uint8_t Index() const { return m_Index; }

private:
    void ShowKind(bool isPremium);

    Ref<SceneObject> goLockBack;
    Ref<Label> lbLicenseLevel, lbPremiumLicenseLevel;
    Ref<SceneObject> goFreeLicense, goPremiumLicense;
    Ref<SceneObject> goFreeLock, goPremiumLock;
    Refs<UILicenseAddOnSlot> m_UILurePropertySlot;
    SelectLicenseAddOnSlot* m_Parent = nullptr;
    uint8_t m_Index = 0;
};
