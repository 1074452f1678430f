/*
 * Shows the ready free packs or a countdown to the next one, from what PackManager reports.
 * Between OnIn and OnOut it listens for free-pack notices, and each notice redraws the slot.
 * SetInfo decides the state, and Step keeps the countdown text current every frame.
 */
#include "shop/screens/packs/UIFreePackSlot.h"

#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "shop/PackManager.h"
#include "shop/screens/packs/PackCountdown.h"

void UIFreePackSlot::Bind(Binder& bind) {
    bind(FIELD(goEffect), FIELD(goOpenLabel), FIELD(goTimeLabel), FIELD(lbRechargeRemainTime), FIELD(goOpenPackGroup),
         FIELD(goEmptyGroup), FIELD(goEmptyPack1), FIELD(goEmptyPack2));
}

void UIFreePackSlot::OnWake() { goOpenPackGroup->OnClick(this, &UIFreePackSlot::OnClickOpenPack); }

void UIFreePackSlot::OnIn(bool) {
    PackManager::Instance().m_CallbackUpdateFreePackInfo.Add(this, &UIFreePackSlot::UpdateFreePackInfo);
    // Drawn on entry as well, since notices sent while the slot was out did not reach it.
    SetInfo();
}

void UIFreePackSlot::OnOut() {
    PackManager::Instance().m_CallbackUpdateFreePackInfo.Remove(this, &UIFreePackSlot::UpdateFreePackInfo);
}

void UIFreePackSlot::SetInfo() {
    m_IsTime = false;
    const int ready = PackManager::Instance().GetFreePackCount();
    goEffect->SetActive(ready > 0);
    goEmptyGroup->SetActive(ready == 0);
    goOpenPackGroup->SetActive(ready > 0);
    goEmptyPack1->SetActive(ready == 0);
    // The two empty places fill separately: with one pack ready the first is off and the second
    // still on, with two both are off.
    goEmptyPack2->SetActive(ready < 2);
    if (ready > 0) {
        goOpenLabel->SetActive(true);
        goTimeLabel->SetActive(false);
        return;
    }
    m_IsTime = PackManager::Instance().GetNextRechargeTime(m_RemainEndTime);
    goOpenLabel->SetActive(!m_IsTime);
    goTimeLabel->SetActive(m_IsTime);
    Step();
}

void UIFreePackSlot::OnFrame() {
    if (m_IsTime) Step();
}

void UIFreePackSlot::Step() {
    if (!m_IsTime) return;
    const double remaining = PackCountdown::SecondsUntil(m_RemainEndTime);
    lbRechargeRemainTime->SetText(PackCountdown::Text(TimeSpan::FromSeconds(std::max(remaining, 0.0))));
    // The end of the countdown only asks PackManager again; the slot does not assume that a pack
    // is ready.
    if (remaining <= 0) SetInfo();
}

void UIFreePackSlot::OnClickOpenPack(SceneObject&) {
    uint8_t slot = 0;
    // The opened pack goes to the presentation; a refusal only lowers the blocker.
    if (PackManager::Instance().GetFreePackSlot(slot))
        PackManager::Instance().SendOpenPackReq(EPackType::FREE, slot, nullptr, nullptr);
}
