/*
 * Shows one licence level as a pair of add-on slots, a premium and a normal one, under a free or
 * premium look. InitSlot numbers the pair and sets the locks, and SetSlot later uses the same
 * numbering to send an add-on to its side.
 */
#include "tackle/screens/licence/UILicenseAddOnGroupSlot.h"

#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "tackle/screens/licence/UILicenseAddOnSlot.h"

namespace {

constexpr size_t kPremiumSlot = 0, kNormalSlot = 1;

}  // namespace

void UILicenseAddOnGroupSlot::Bind(Binder& bind) {
    bind(FIELD(goLockBack), FIELD(lbLicenseLevel), FIELD(lbPremiumLicenseLevel), FIELD(goFreeLicense),
         FIELD(goPremiumLicense), FIELD(goFreeLock), FIELD(goPremiumLock), FIELD(m_UILurePropertySlot));
}

void UILicenseAddOnGroupSlot::InitSlot(SelectLicenseAddOnSlot* parent, uint8_t index, bool isPremium) {
    m_Index = index;
    m_Parent = parent;
    goLockBack->SetActive(true);
    SetLockOnOff(isPremium, false);
    SetLicenseLevel(index + 1);
    ShowKind(isPremium);
    // Slot numbers start at 1 and run in pairs: index 0 holds 1 and 2, index 2 holds 5 and 6 and
    // shows level 3. The odd number is the premium one.
    const uint8_t first = static_cast<uint8_t>(2 * index + 1);
    GetPremiumSlot()->InitSlot(parent, first, true);
    GetNomarlSlot()->InitSlot(parent, first + 1, false);
}

// At most one lock shows, the one that matches the licence's kind; the other is switched off.
void UILicenseAddOnGroupSlot::SetLockOnOff(bool isPremium, bool on) {
    goPremiumLock->SetActive(isPremium && on);
    goFreeLock->SetActive(!isPremium && on);
}

void UILicenseAddOnGroupSlot::SetLicenseLevel(int level) {
    lbLicenseLevel->SetText(std::to_string(level));
    lbPremiumLicenseLevel->SetText(std::to_string(level));
}

void UILicenseAddOnGroupSlot::SetSlot(std::shared_ptr<const CPlayerLicenseAddOnInfo> addOn, bool isPremium) {
    if (!addOn) return;
    // Mirrors the numbering in InitSlot: slot 5 goes to the premium side, slot 6 to the normal
    // one. It is read before the pointer is moved away.
    const bool odd = addOn->Slot % 2 == 1;
    (odd ? GetPremiumSlot() : GetNomarlSlot())->SetSlot(std::move(addOn));
    ShowKind(isPremium);
}

void UILicenseAddOnGroupSlot::ShowLockBack(bool on) { goLockBack->SetActive(on); }

void UILicenseAddOnGroupSlot::ShowKind(bool isPremium) {
    goPremiumLicense->SetActive(isPremium);
    goFreeLicense->SetActive(!isPremium);
}

Ref<UILicenseAddOnSlot> UILicenseAddOnGroupSlot::GetPremiumSlot() const {
    return kPremiumSlot < m_UILurePropertySlot.size() ? m_UILurePropertySlot[kPremiumSlot] : nullptr;
}

Ref<UILicenseAddOnSlot> UILicenseAddOnGroupSlot::GetNomarlSlot() const {
    return kNormalSlot < m_UILurePropertySlot.size() ? m_UILurePropertySlot[kNormalSlot] : nullptr;
}
