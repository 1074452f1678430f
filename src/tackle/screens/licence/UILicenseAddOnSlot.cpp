/*
 * Runs one add-on slot card, from its empty state through filling to taps. InitSlot records the
 * listener and the number and restores the empty look, SetSlot then puts an add-on on the card,
 * and a tap goes back to the listener as a choice or as a question about the lock. The lock and
 * the selection have no fields of their own: they are read back from whether their marks are
 * active, so changing a mark changes how the slot answers.
 */
#include "tackle/screens/licence/UILicenseAddOnSlot.h"

#include "core/util/UIUtility.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Sprite.h"
#include "refdata/DataManager.h"
#include "tackle/screens/licence/SelectLicenseAddOnSlot.h"
#include "tackle/screens/licence/UILureAddOnProperty.h"

void UILicenseAddOnSlot::Bind(Binder& bind) {
    bind(FIELD(goLureInfo), FIELD(m_UILurePropertyInfo), FIELD(spLureGrade), FIELD(BtnSelectSlot),
         FIELD(goSelectedBack), FIELD(goLock));
}

void UILicenseAddOnSlot::OnWake() { BtnSelectSlot->OnClick(this, &UILicenseAddOnSlot::OnClickSelect); }

void UILicenseAddOnSlot::OnClickSelect() {
    if (!m_Parent) return;
    // An empty slot has nothing to choose, but a locked one says why it is locked.
    if (m_pCPlayerLicenseAddOnInfo) return m_Parent->OnSelectedpropertySlot(*this, m_Slot);
    if (IsLocked()) m_Parent->OnLockedpropertySlot(*this);
}

void UILicenseAddOnSlot::InitSlot(SelectLicenseAddOnSlot* parent, uint8_t slot, bool isPremiumSlot) {
    m_Parent = parent;
    m_pCPlayerLicenseAddOnInfo = nullptr;
    m_Slot = slot;
    SetEmptySlot(isPremiumSlot);
    OnSelectSlot(false);
}

void UILicenseAddOnSlot::SetEmptySlot(bool isPremiumSlot) {
    if (!m_UILurePropertyInfo) return;
    goLock->SetActive(isPremiumSlot);
    goLureInfo->SetActive(!isPremiumSlot);
    m_UILurePropertyInfo->SetEmptySlot();
}

// Without an add-on the method returns before it touches the card, so a reused slot keeps its
// former look unless InitSlot has run first.
void UILicenseAddOnSlot::SetSlot(std::shared_ptr<const CPlayerLicenseAddOnInfo> addOn) {
    m_pCPlayerLicenseAddOnInfo = std::move(addOn);
    if (!m_pCPlayerLicenseAddOnInfo || !m_UILurePropertyInfo) return;
    goLock->SetActive(false);
    goLureInfo->SetActive(true);
    m_UILurePropertyInfo->SetInfo(m_pCPlayerLicenseAddOnInfo.get());
}

void UILicenseAddOnSlot::OnSelectSlot(bool on) { goSelectedBack->SetActive(on); }

bool UILicenseAddOnSlot::IsSelected() const { return goSelectedBack->ActiveSelf(); }

bool UILicenseAddOnSlot::IsLocked() const { return goLock->ActiveSelf(); }

void UILicenseAddOnSlot::SetFishGradeBack(int fishID) {
    const CRefFish* fish = DataManager::Instance().GetFishInfo(fishID);
    // An unknown fish leaves the frame as it was.
    if (fish && spLureGrade) UIUtility::SetLureGrade(fish->Grade, spLureGrade);
}

void UILicenseAddOnSlot::SetFishGradeText(int fishID) {
    const CRefFish* fish = DataManager::Instance().GetFishInfo(fishID);
    if (fish && m_UILurePropertyInfo) UIUtility::SetFishGradeTextColor(fish->Grade, m_UILurePropertyInfo->FishName());
}
