#include "tackle/screens/licence/UILicenseTabSlot.h"

#include "engine/scene/Binder.h"

void UILicenseTabSlot::Bind(Binder&) {}

void UILicenseTabSlot::OnIn(bool) {}

void UILicenseTabSlot::OnOut() {}

void UILicenseTabSlot::OnTab(bool on) { SetActive(on); }
