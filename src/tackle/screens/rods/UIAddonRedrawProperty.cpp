/*
 * Shows one add-on that can be redrawn and plays back what the server drew. A click sends the
 * request, and the answer comes in through OnResultAnimation, which starts OnResult for a single
 * draw or OnMultiResult for a group, the latter running OnResult once per step. The add-on's value
 * only rises during playback, while the gauge follows each value played. The routines share the
 * current value, the group flag and the value still waiting to be shown.
 */
#include "tackle/screens/rods/UIAddonRedrawProperty.h"

#include <fmt/format.h>

#include "core/CommonDefine.h"
#include "core/localisation/Localization.h"
#include "core/util/UIUtility.h"
#include "core/util/Utility.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "protocol/requests/TackleRequests.h"
#include "refdata/tables/CReferenceManager.h"
#include "tackle/EquipManager.h"
#include "views/rods/RodLook.h"

namespace {

constexpr Color kMaxGauge = Color::FromHex(0xEB9E00);
// The open gauge takes the screen's navy rather than plain black.
constexpr Color kOpenGauge = Color::FromHex(0x0E2A47);
constexpr float kTenths = 10;

// The group size sets the price before discount, the pack count and the number of playback steps,
// so all three read it from here.
int GroupTries() { return CommonDefine::Values().AddOnGroupPurchaseAmount; }

}  // namespace

void UIAddonRedrawProperty::Bind(Binder& bind) {
    bind(FIELD(m_LabelInfo), FIELD(m_LabevaluelInfo), FIELD(m_OnePrice), FIELD(m_PackPrevPrice), FIELD(m_PackPrice),
         FIELD(m_PackCount), FIELD(m_ResultMaxValue), FIELD(m_ResultValue), FIELD(m_ResultAniValue),
         FIELD(m_ResultValueAnimation), FIELD(m_ResultAnimation), FIELD(m_ResultAnimationClip), FIELD(m_GaugeBar),
         FIELD(m_BtnGroup), FIELD(m_MaxObj), FIELD(m_ResultMaxObj), FIELD(m_OneRetryBtn), FIELD(m_PackRetryBtn),
         FIELD(m_AddOnIcon), METHOD(OnAniEvent));
}

void UIAddonRedrawProperty::OnWake() {
    m_OneRetryBtn->OnClick(this, &UIAddonRedrawProperty::OnClickFunction);
    m_PackRetryBtn->OnClick(this, &UIAddonRedrawProperty::OnClickFunction);
}

void UIAddonRedrawProperty::SetAddOn(const CPlayerEquipAddOnInfo* addoninfo, const CPlayerEquipInfo& equipInfo) {
    // The state is cleared before the null check, so an empty call leaves no former add-on's ids
    // or value behind.
    m_EquipID = 0;
    m_bIsPlayResult = false;
    m_AddOnID = 0;
    m_AddOnValue = 0;
    // A waiting value belongs to the add-on shown before and must not be recorded against the new
    // one.
    m_unrecorded.reset();
    if (!addoninfo) return;
    m_EquipID = equipInfo.ID;
    m_AddOnID = addoninfo->ID;
    m_AddOnValue = addoninfo->Value;
    ShowPrices();
    const CRefAddOn* kind = CReferenceManager::Instance().FindRefAddOn(m_AddOnID);
    if (!kind) return;
    // Kept for SetReslutRandomValue, which needs the maximum to decide whether to shuffle.
    m_MaxValue = kind->AddOnMax;
    m_AddOnIcon->SetSpriteName(RodLook::AddOnIcon(m_AddOnID));
    ShowValue(m_AddOnValue);
    m_ResultAniValue->SetActive(false);
    m_LabevaluelInfo->SetText(RodLook::ValueText(m_AddOnID, m_AddOnValue));
    const std::string description = Localize(kind->AddOnDescription);
    if (!RodLook::IsTargeted(m_AddOnID)) return m_LabelInfo->SetText(fmt::format("[4E4E4E]{}[-]", description));
    const std::string hex = RodLook::GradeHex(equipInfo.Grade);
    // The head leaves the grade's colour tag open; the closing tag follows the target, so that the
    // brackets and the name take the grade colour.
    const std::string head = hex.empty() ? std::string() : fmt::format("[4E4E4E]{}[-][{}]", description, hex);
    const auto target = RodLook::TargetText(m_AddOnID, equipInfo);
    // A rod fixed to no fish has no target to name, and the row still says what it is.
    if (!target) return m_LabelInfo->SetText(fmt::format("[4E4E4E]{}[-]", description));
    m_LabelInfo->SetText(fmt::format("{}({})[-]", head, *target));
}

void UIAddonRedrawProperty::ShowPrices() {
    if (const CRefAddOnDrawCostGroup* cost = CReferenceManager::Instance().FindRefAddOnDrawCostGroup(m_AddOnID)) {
        m_OnePrice->SetText(std::to_string(cost->PurchaseCost));
        // The price of the group bought singly, for comparison with the group price: at 50 a draw
        // and 10 tries it reads 500.
        m_PackPrevPrice->SetText(std::to_string(cost->PurchaseCost * GroupTries()));
        m_PackPrice->SetText(std::to_string(cost->GroupPurchaseCost));
    }
    m_PackCount->SetText(fmt::format("X{}", GroupTries()));
}

std::string UIAddonRedrawProperty::MaxText(const CRefAddOn& kind) const {
    // A maximum of 155 kept in tenths reads "15.5%"; one of 15 kept in whole units reads "15.0%".
    const float max = RodLook::IsInTenths(m_AddOnID) ? static_cast<float>(kind.AddOnMax) / kTenths
                                                     : static_cast<float>(kind.AddOnMax);
    return fmt::format("{:.1f}%", max);
}

// Takes the value to draw as a parameter rather than m_AddOnValue, because playback also passes
// values lower than the add-on's own.
void UIAddonRedrawProperty::ShowValue(int value) {
    const CRefAddOn* kind = CReferenceManager::Instance().FindRefAddOn(m_AddOnID);
    if (!kind) return;
    const bool isMax = value == kind->AddOnMax;
    m_BtnGroup->SetActive(!isMax);
    m_MaxObj->SetActive(isMax);
    m_ResultMaxObj->SetActive(isMax);
    m_ResultMaxValue->SetActive(!isMax);
    m_ResultValue->SetActive(!isMax);
    // At the maximum both number labels are hidden, so only the full gauge is drawn and their
    // texts are left alone.
    if (isMax) {
        m_GaugeBar->SetFillAmount(1);
        m_GaugeBar->SetColor(kMaxGauge);
        return;
    }
    // A value of 30 against a maximum of 120 fills a quarter; the zero test keeps the division
    // from having a zero divisor.
    m_GaugeBar->SetFillAmount(kind->AddOnMax != 0 ? static_cast<float>(value) / static_cast<float>(kind->AddOnMax) : 0);
    m_GaugeBar->SetColor(kOpenGauge);
    // A space keeps the word apart from the number it names.
    m_ResultMaxValue->SetText("MAX " + MaxText(*kind));
    m_ResultValue->SetText(RodLook::ValueText(m_AddOnID, value));
}

void UIAddonRedrawProperty::OnClickFunction(SceneObject& go) {
    const bool one = &go == m_OneRetryBtn.Get();
    // Clicks from other objects are ignored, and a running group blocks both buttons, while a
    // running single draw blocks neither.
    if ((!one && &go != m_PackRetryBtn.Get()) || m_bIsPlayResult) return;
    // Set before the request goes out, so that it is in place by the time an answer arrives.
    EquipManager::Instance().ReDrawAddOnID = m_AddOnID;
    TackleRequests::Instance().SendDrawEquipAddOnReq(m_EquipID, m_AddOnID, one);
}

void UIAddonRedrawProperty::OnResultAnimation(int value, bool bIsTryOne) {
    if (bIsTryOne) {
        // A better value that the cut playback had not shown yet still counts.
        if (m_unrecorded) Record(*m_unrecorded);
        m_unrecorded.reset();
        // The old playback is stopped before the new one starts, so that two of them never write
        // to the same widgets.
        m_coResult.Stop();
        m_coResult = StartRoutine(OnResult(value, true));
        return;
    }
    // Made-up values start from 1, not from the add-on's present value, so steps below what the
    // player already has can appear.
    SetReslutRandomValue(1, value);
    m_coMultiResult.Stop();
    m_coMultiResult = StartRoutine(OnMultiResult());
}

void UIAddonRedrawProperty::SetReslutRandomValue(int CurValue, int ServerValue) {
    m_ListResultRandomValue.clear();
    // A draw of the least value has nothing lower to make up, so every step shows it.
    const int ceiling = ServerValue <= CurValue ? CurValue + 1 : ServerValue;
    // Makes one step fewer than the group size, as the drawn value is added after the loop: 10
    // tries give 9 made-up steps and the drawn one.
    for (int i = 0; i + 1 < GroupTries(); ++i) {
        m_ListResultRandomValue.push_back(ServerValue <= CurValue ? ServerValue
                                                                  : Service<Random>().Range(CurValue, ceiling));
    }
    m_ListResultRandomValue.push_back(ServerValue);
    // A drawn maximum stays last, so the playback ends on the maximum display, where ShowValue
    // hides the buttons. Any lower value may land on any step.
    if (ServerValue < m_MaxValue) Utility::Shuffle(m_ListResultRandomValue);
}

Routine UIAddonRedrawProperty::OnMultiResult() {
    m_bIsPlayResult = true;
    co_await NextFrame{};
    // Loops over a copy, because the member list can be refilled while this routine is suspended.
    for (const int value : std::vector<int>(m_ListResultRandomValue)) {
        // Each step goes through m_coResult and is waited for, so steps play strictly one after
        // another.
        m_coResult = StartRoutine(OnResult(value, false));
        while (m_coResult.IsRunning()) co_await NextFrame{};
        co_await NextFrame{};
    }
    // Lowered only after the last step, which is when OnClickFunction takes clicks again.
    m_bIsPlayResult = false;
}

bool UIAddonRedrawProperty::Record(int value) {
    // An equal value does not count as better and changes nothing.
    if (value <= m_AddOnValue) return false;
    m_AddOnValue = value;
    m_LabevaluelInfo->SetText(RodLook::ValueText(m_AddOnID, value));
    return true;
}

Routine UIAddonRedrawProperty::OnResult(int value, bool bIsTryOne) {
    // From here until the reset below, a new single draw that cuts this playback short can still
    // record the value.
    m_unrecorded = value;
    co_await NextFrame{};
    // Cleared before the clip starts, so that only an event from this run of the clip can end the
    // wait.
    m_isAnimation = false;
    if (m_ResultAnimation && !m_ResultAnimationClip.empty()) {
        m_ResultAnimation->Stop();
        m_ResultAnimation->Play(m_ResultAnimationClip);
        // The clip's event says when the value shows; a clip without one lets it show at its end.
        while (!m_isAnimation && m_ResultAnimation->IsPlaying()) co_await NextFrame{};
    }
    ShowPrices();
    m_unrecorded.reset();
    // Worked out before m_AddOnValue changes, because the label update further down uses it too.
    // Starting from 30, steps of 20, 50 and 40 improve only at 50; the value label then stays at
    // 50 while the gauge moves on to 40.
    const bool improved = value > m_AddOnValue;
    // Switched off first, so that a step without a gain does not keep showing the gain of an
    // earlier one.
    m_ResultAniValue->SetActive(false);
    if (improved) {
        m_AddOnValue = value;
        m_ResultAniValue->SetActive(true);
        m_ResultAniValue->SetText(RodLook::ValueText(m_AddOnID, value));
    }
    ShowValue(value);
    if (improved) m_LabevaluelInfo->SetText(RodLook::ValueText(m_AddOnID, value));
    if (m_ResultValueAnimation) {
        while (m_ResultValueAnimation->IsPlaying()) co_await NextFrame{};
        m_ResultValueAnimation->SetActive(false);
    }
    // A group waits for the clip to end, since the next step would stop and restart it; a single
    // draw has nothing following and finishes without waiting.
    if (!bIsTryOne && m_ResultAnimation && !m_ResultAnimationClip.empty()) {
        while (m_ResultAnimation->IsPlaying()) co_await NextFrame{};
    }
}
