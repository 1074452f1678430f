/*
 * Lets the player pick one of the candidate lures before a battle and passes the pick to
 * BattleManager, on the confirm button or when the countdown runs out. SetLureList fills the slots
 * and starts the countdown; OnIn then clears the earlier choice without touching either. A slot's
 * tap comes back through SetSelectedSlot, which stores the lure and the slot that both ways of
 * sending rely on. OnUpdate counts only while m_IsTime is set.
 */
#include "fishing/screens/battle/PanelSelectLure.h"

#include <cmath>

#include "core/localisation/Localization.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "fishing/BattleManager.h"
#include "fishing/screens/battle/UISelectLureSlot.h"
#include "refdata/DataManager.h"
#include "tackle/screens/licence/UIPopupSelectLicenseInfo.h"
#include "views/events/UIPopupSelectEventInfo.h"
#include "views/rods/UIPopupSelectEquipInfo.h"

void PanelSelectLure::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_UIPopupSelectEquipInfo), FIELD(m_UIPopupSelectLicenseInfo), FIELD(m_UIPopupSelectEventInfo),
         FIELD(goTimeGroup), FIELD(goSelectTimeGroup), FIELD(lbMapName), FIELD(BtnSelectLure),
         FIELD(BtnPopupSelectInfo), FIELD(BtnPopupSelectInfoOff), FIELD(goPopupSelectInfo), FIELD(UISelectLureSlots),
         FIELD(soundTimeWarning));
    // These widgets live inside m_countdown, so each is bound by its layout name instead of
    // through FIELD.
    bind.Field("lbRemainTime", m_countdown.label);
    bind.Field("spRemainTime", m_countdown.icon);
    bind.Field("tsTimeWarning", m_countdown.scale);
    bind.Field("tsTimeWarningAlpha", m_countdown.alpha);
}

void PanelSelectLure::OnWake() {
    BtnSelectLure->OnClick(this, &PanelSelectLure::OnClickSelectLure);
    BtnPopupSelectInfo->OnClick(this, &PanelSelectLure::OnClickHelp);
    BtnPopupSelectInfoOff->OnClick(this, &PanelSelectLure::OnClickHelp);
}

// Unscaled time keeps the countdown independent of the game's time scale. The floor makes the
// value change once a second, which is the step OnUpdate waits for.
int PanelSelectLure::WholeSeconds() { return static_cast<int>(std::floor(Time().UnscaledNow())); }

void PanelSelectLure::SetLureList(int TimeInSec, const std::vector<int32_t>& LureIDs) {
    // Extra candidates are dropped: five IDs fill three slots, while two IDs leave the third slot
    // hidden.
    const int shown = std::min<int>(static_cast<int>(LureIDs.size()), kSlotCount);
    for (int i = 0; i < static_cast<int>(UISelectLureSlots.size()); ++i) {
        // A slot without a candidate would still show an earlier battle's lure, and could be chosen: it hides.
        UISelectLureSlots[i]->SetActive(i < shown);
        if (i < shown) UISelectLureSlots[i]->SetInfo(i, LureIDs[i], {this, &PanelSelectLure::SetSelectedSlot});
    }
    // Must come before DrawRemainTime below, which raises the warning again at once when the
    // battle grants five seconds or fewer.
    SetTimeWarning(false);
    m_IsTime = true;
    m_RemainTime = TimeInSec;
    m_CurTime = WholeSeconds();
    goTimeGroup->SetActive(true);
    goSelectTimeGroup->SetActive(false);
    DrawRemainTime();
}

void PanelSelectLure::OnIn(bool) {
    goPopupSelectInfo->SetActive(false);
    m_UIPopupSelectEquipInfo->SetActive(false);
    m_UIPopupSelectLicenseInfo->SetActive(false);
    m_UIPopupSelectEventInfo->SetActive(false);
    // -1 means no choice. The countdown's end tests the lure and the confirm button tests the
    // slot, so both are reset together.
    m_LureID = -1;
    m_SelectedSlot = -1;
    for (const Ref<UISelectLureSlot>& slot : UISelectLureSlots) slot->OnOffSelectSlot(false);
    // An unknown map leaves the label's text as it was.
    if (const CRefMap* map = DataManager::Instance().GetMapInfo(BattleManager::Instance().MapID()))
        lbMapName->SetText(Localize(map->Name));
}

// With the flag down OnUpdate returns at once, so a closed screen cannot send a pick when its time
// would have ended.
void PanelSelectLure::OnOut() { m_IsTime = false; }

void PanelSelectLure::OnUpdate() {
    // One second a frame at most, so that a stall is caught up second by second.
    if (!m_IsTime || WholeSeconds() <= m_CurTime) return;
    --m_RemainTime;
    m_CurTime = WholeSeconds();
    if (m_RemainTime <= 0) {
        // Cleared first, so the end of the countdown is handled once.
        m_IsTime = false;
        m_RemainTime = 0;
        // If no slot was tapped, the countdown ends without sending a request.
        if (m_LureID >= 0) BattleManager::Instance().SendNotifyPickLureReq(m_LureID);
    }
    // Drawn before the sound, because drawing may switch the warning on: the step from 6 to 5 is
    // then already heard, as are 4, 3, 2, 1 and 0.
    DrawRemainTime();
    if (m_IsTimeWarning) AudioManager::Instance().PlayAudioClip(soundTimeWarning);
}

void PanelSelectLure::DrawRemainTime() {
    m_countdown.label->SetText(LocalizeFormat("TimeLeftMS", 0, m_RemainTime));
    // The second test starts the warning's effect once instead of again at each second.
    if (m_RemainTime <= static_cast<int>(cstTimeWarning) && !m_IsTimeWarning) SetTimeWarning(true);
}

void PanelSelectLure::SetTimeWarning(bool on) {
    m_IsTimeWarning = on;
    m_countdown.SetWarning(on);
}

void PanelSelectLure::SetSelectedSlot(int nSlotIndex, int LureID) {
    m_LureID = LureID;
    // Nothing was chosen before the first tap.
    if (m_SelectedSlot >= 0 && m_SelectedSlot < static_cast<int>(UISelectLureSlots.size()))
        UISelectLureSlots[m_SelectedSlot]->OnOffSelectSlot(false);
    // The old slot was switched off first, so tapping the selected slot again leaves it selected.
    m_SelectedSlot = nSlotIndex;
    if (nSlotIndex >= 0 && nSlotIndex < static_cast<int>(UISelectLureSlots.size()))
        UISelectLureSlots[nSlotIndex]->OnOffSelectSlot(true);
}

void PanelSelectLure::OnClickSelectLure(SceneObject&) {
    // Without a chosen slot the player gets a notice and nothing is sent; the countdown and the
    // groups stay as they are.
    if (m_SelectedSlot < 0) {
        Notice notice{.type = NoticeType::None, .message = Localize("Battle_SelectFish_Alert")};
        return UIPopupPanelManager::Instance().SetNoticePopup(std::move(notice));
    }
    goTimeGroup->SetActive(false);
    goSelectTimeGroup->SetActive(true);
    BattleManager::Instance().SendNotifyPickLureReq(m_LureID);
}

void PanelSelectLure::OnClickHelp(SceneObject& clicked) {
    // Both buttons share this handler, and the one clicked decides: BtnPopupSelectInfo opens the
    // help, the other one closes it.
    goPopupSelectInfo->SetActive(&clicked == &*BtnPopupSelectInfo);
}
