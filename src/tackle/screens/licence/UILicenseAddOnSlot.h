#pragma once

#include <memory>

#include "core/SceneComponent.h"
#include "messages/TackleMessages.h"

class SelectLicenseAddOnSlot;
class Sprite;
class UILureAddOnProperty;

/// One add-on slot: a card for the add-on of one slot number, its grade frame, a selection mark and a lock. A tap
/// reports the slot to its listener while it holds an add-on.
class UILicenseAddOnSlot final : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    /// Empties the slot and gives it its listener and number. A premium slot shows its lock when empty.
    void InitSlot(SelectLicenseAddOnSlot* parent, uint8_t slot, bool isPremiumSlot);
    /// Shows the add-on, or keeps the empty look for none.
    void SetSlot(std::shared_ptr<const CPlayerLicenseAddOnInfo> addOn);
    void SetEmptySlot(bool isPremiumSlot);
    void OnSelectSlot(bool on);
    void SetFishGradeBack(int fishID);
    void SetFishGradeText(int fishID);

    /// The add-on shown, or null.
    const std::shared_ptr<const CPlayerLicenseAddOnInfo>& LicenseAddOnInfo() const {
        return m_pCPlayerLicenseAddOnInfo;
    }
    uint8_t Slot() const { return m_Slot; }
    bool IsSelected() const;
    bool IsLocked() const;

private:
    void OnWake() override;
    void OnClickSelect();

    Ref<SceneObject> goLureInfo;
    Ref<UILureAddOnProperty> m_UILurePropertyInfo;
    Ref<Sprite> spLureGrade;
    Ref<SceneObject> BtnSelectSlot;
    Ref<SceneObject> goSelectedBack;
    Ref<SceneObject> goLock;
    SelectLicenseAddOnSlot* m_Parent = nullptr;
    uint8_t m_Slot = 0;
    std::shared_ptr<const CPlayerLicenseAddOnInfo> m_pCPlayerLicenseAddOnInfo;
};
