/*
 * Runs a strip of cards past a pin and leaves it on a result that was set beforehand. SetInfo
 * writes the current card and draws the decoys, SetResultpropertySlot writes the result card, and
 * StartRoullette plays the tween, whose Finished event reaches FinishRoullette and from there the
 * caller's callback. For another spin ReadyRestartRoulletteList moves the strip's last decoys to
 * its front and turns the result into the current card. The decoy fish and their values come from
 * weighted draws that have no influence on the result.
 */
#include "tackle/screens/licence/UIOneChangePropertyList.h"

#include "core/audio/AudioManager.h"
#include "core/util/UIUtility.h"
#include "core/util/Utility.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Sprite.h"
#include "refdata/DataManager.h"
#include "tackle/screens/licence/UILureAddOnProperty.h"

namespace {

// The effect roll stays below this bound, so it runs from 0 to 99.
constexpr int kPercent = 100;
/// A fish whose lure serves every map.
constexpr uint8_t kAllMapLure = 1;

}  // namespace

void UIOneChangePropertyList::Bind(Binder& bind) {
    bind(FIELD(goPin), FIELD(goListGroup), FIELD(tfOrgGrid), FIELD(m_twPlayRoullette), FIELD(m_AniOnePin),
         FIELD(goPinEffect), FIELD(goChoiceLine), FIELD(goOnePin), FIELD(m_CurUILureAddOn), FIELD(m_spCurAddOnGrade),
         FIELD(m_ResultAddOn), FIELD(m_spResultAddOnGrade), FIELD(m_DefaultAddOnArray),
         FIELD(m_spDefaultAddOnGradeArray), FIELD(soundRoullette));
}

void UIOneChangePropertyList::OnWake() {
    // Read at wake, before a spin has run, because SetInfo puts the grid back to this position.
    OrgGridPos = tfOrgGrid->LocalPosition();
    m_twPlayRoullette->Finished.Add(this, &UIOneChangePropertyList::FinishRoullette);
}

void UIOneChangePropertyList::Init() {
    goChoiceLine->SetActive(false);
    goListGroup->SetActive(true);
    goPin->SetActive(true);
    ResetPinAni();
    m_twPlayRoullette->ResetToBeginning();
}

// A null `current` keeps the earlier card and its fish, while the map, the decoys and the grid's
// position are still renewed.
void UIOneChangePropertyList::SetInfo(uint8_t mapID, std::shared_ptr<const CPlayerLicenseAddOnInfo> current,
                                      bool isRestart) {
    m_MapID = mapID;
    m_twPlayRoullette->ResetToBeginning();
    if (current && m_CurUILureAddOn) {
        // The member shares ownership, so the info behind the raw pointer given to the card lives
        // at least until another current add-on replaces it.
        m_CurPlayerLicenseAddOnInfo = std::move(current);
        m_CurUILureAddOn->SetInfo(m_CurPlayerLicenseAddOnInfo.get());
        SetGrade(m_spCurAddOnGrade, DataManager::Instance().GetFishInfo(m_CurPlayerLicenseAddOnInfo->TargetID));
    }
    // This must follow the assignment above, since the current add-on's fish decides how the
    // decoys are drawn.
    FillDecoys(isRestart);
    tfOrgGrid->SetLocalPosition(OrgGridPos);
}

// Gives each decoy a fish and a set of effect values. If the current add-on's fish has a lure for
// every map, all the redrawn cards show that fish; otherwise each card draws a grade and takes the
// first fish of that grade in the shuffled list.
void UIOneChangePropertyList::FillDecoys(bool isRestart) {
    DataManager& data = DataManager::Instance();
    if (const auto fish = data.GetFishMapListInfo(m_MapID, false)) {
        m_ListMapFish.assign(fish->begin(), fish->end());
        Utility::Shuffle(m_ListMapFish);
    }
    const CRefFish* allMap =
        m_CurPlayerLicenseAddOnInfo ? data.GetFishInfo(m_CurPlayerLicenseAddOnInfo->TargetID) : nullptr;
    if (allMap && allMap->LureType != kAllMapLure) allMap = nullptr;
    Random& random = Service<Random>();
    // With 20 decoys a restart redraws cards 8 to 19 and leaves 0 to 7 as they were copied; a
    // first fill draws all 20.
    for (size_t i = isRestart ? cstClipingListCount : 0; i < m_DefaultAddOnArray.size(); ++i) {
        const CRefFish* fish = allMap;
        if (!fish) {
            const uint8_t grade = DrawFishGrade(-1);
            const auto found = std::find_if(m_ListMapFish.begin(), m_ListMapFish.end(),
                                            [grade](const CRefFish* each) { return each->Grade == grade; });
            // A drawn grade that the map has no fish for leaves this card with its earlier
            // content.
            if (found == m_ListMapFish.end()) continue;
            fish = *found;
        }
        OrderedMap<ELicenseAddOnEffect, int32_t> effects;
        for (uint8_t effect = 1; effect <= UILureAddOnProperty::kRowCount; ++effect) {
            // Each effect rolls on its own, so one card can carry several effects, one or none.
            const int32_t value = DrawEffectValue(effect, random.Range(0, kPercent), -1);
            if (value >= 1) effects[static_cast<ELicenseAddOnEffect>(effect)] = value;
        }
        UILureAddOnProperty& card = *m_DefaultAddOnArray[i];
        if (fish->LureType == kAllMapLure) {
            card.SetFishName(fish->FishID, m_MapID);
        } else {
            card.SetFishName(*fish);
        }
        card.SetAddOnProperty(effects);
        if (i < m_spDefaultAddOnGradeArray.size()) SetGrade(m_spDefaultAddOnGradeArray[i], fish);
    }
}

// Walks the running sum of the weights until it exceeds the roll. With weights 50, 30 and 20 a
// roll of 60 passes the first row (60 is not below 50) and stops at the second (60 is below 80). A
// negative roll asks for a random one.
uint8_t UIOneChangePropertyList::DrawFishGrade(int roll) {
    const auto& rows = CReferenceManager::Instance().GetRefAddOnFishDrawGroups();
    int total = 0;
    for (const auto& [grade, row] : rows) total += row->Probability;
    // Without any weight there is no range to roll in, so this returns before the draw.
    if (total <= 0) return 0;
    if (roll < 0) roll = Service<Random>().Range(0, total);
    int sum = 0;
    for (const auto& [grade, row] : rows) {
        sum += row->Probability;
        if (roll < sum) return row->FishGrade;
    }
    return 0;
}

// The rows share one roll through a running sum, and what they leave uncovered is the chance of no
// effect. With probabilities 10 and 20, a roll of 15 lands in the second row and a roll of 45
// gives 0.
int32_t UIOneChangePropertyList::DrawEffectValue(uint8_t effect, int roll, int within) {
    const auto* rows = CReferenceManager::Instance().FindRefLicenseAddOnDrawGroup(effect);
    if (!rows) return 0;
    int sum = 0;
    for (const CRefLicenseAddOnDrawGroup* row : *rows) {
        sum += row->Probability;
        if (roll >= sum) continue;
        // `within` picks a value by its place in the range, for the tests; otherwise it is drawn.
        const int span = row->DrawGroupMax - row->DrawGroupMin + 1;
        // The place is held inside the row: for a range of 5 to 8 the span is 4, so a `within` of
        // 9 becomes 3 and gives 8.
        if (within >= 0) return row->DrawGroupMin + std::min(within, span - 1);
        // The upper bound of Range is exclusive, hence the added 1 that lets the row's maximum be
        // drawn.
        return Service<Random>().Range(row->DrawGroupMin, row->DrawGroupMax + 1);
    }
    return 0;
}

// Call it before the spin, because StartRoullette takes no result of its own. A null add-on leaves
// the earlier result in place.
void UIOneChangePropertyList::SetResultpropertySlot(std::shared_ptr<const CPlayerLicenseAddOnInfo> addOn) {
    if (!addOn || !m_ResultAddOn) return;
    m_ResultPlayerLicenseAddOnInfo = std::move(addOn);
    m_ResultAddOn->SetInfo(m_ResultPlayerLicenseAddOnInfo.get());
    SetGrade(m_spResultAddOnGrade, DataManager::Instance().GetFishInfo(m_ResultPlayerLicenseAddOnInfo->TargetID));
}

void UIOneChangePropertyList::StartRoullette(Callback<> onFinish) {
    goChoiceLine->SetActive(false);
    // Stored before the tween plays, so that it is in place when Finished arrives.
    m_CallbackFinishRoullette = std::move(onFinish);
    if (m_twPlayRoullette) {
        AudioManager::Instance().PlayAudioClip(soundRoullette);
        m_twPlayRoullette->ResetToBeginning();
        m_twPlayRoullette->PlayForward();
    }
    goOnePin->SetActive(true);
    if (m_AniOnePin) {
        m_AniOnePin->Stop();
        m_AniOnePin->Play();
        goPinEffect->SetActive(true);
    }
}

void UIOneChangePropertyList::FinishRoullette() {
    ResetPinAni();
    goChoiceLine->SetActive(true);
    // The callback comes last: if it starts the next spin, StartRoullette hides the choice line
    // again and nothing here shows it afterwards.
    m_CallbackFinishRoullette();
}

// With 20 decoys, cards 12 to 19 are copied onto 0 to 7. With 8 or fewer nothing is copied. When
// the two ranges overlap, as with 12 decoys, going upwards reads each source before it is
// overwritten.
void UIOneChangePropertyList::ReadyRestartRoulletteList() {
    const int count = static_cast<int>(m_DefaultAddOnArray.size());
    for (int i = 0; count - cstClipingListCount > 0 && i < cstClipingListCount; ++i) {
        const int from = count - cstClipingListCount + i;
        m_DefaultAddOnArray[i]->CopyData(*m_DefaultAddOnArray[from]);
        if (from < static_cast<int>(m_spDefaultAddOnGradeArray.size()) &&
            i < static_cast<int>(m_spDefaultAddOnGradeArray.size()))
            m_spDefaultAddOnGradeArray[i]->SetSpriteName(m_spDefaultAddOnGradeArray[from]->SpriteName());
    }
    // The copying has to be done by now, since this call redraws the cards from the ninth on,
    // including the ones copied from.
    SetInfo(m_MapID, m_ResultPlayerLicenseAddOnInfo, true);
}

void UIOneChangePropertyList::FinishTween() {
    if (!m_twPlayRoullette) return;
    // Stopping here must not count as the end of a spin.
    m_twPlayRoullette->Finished.Remove(this, &UIOneChangePropertyList::FinishRoullette);
    m_twPlayRoullette->JumpToEnd();
    // The handler goes back on before the method ends, or later spins would never reach their
    // callback.
    m_twPlayRoullette->Finished.Add(this, &UIOneChangePropertyList::FinishRoullette);
    m_twPlayRoullette->ResetToBeginning();
}

void UIOneChangePropertyList::ResetPinAni() {
    if (m_AniOnePin) {
        m_AniOnePin->Pose(kPinClip, 0);
        m_AniOnePin->Stop();
    }
    goPinEffect->SetActive(false);
}

void UIOneChangePropertyList::ShowStrip(bool on) {
    goListGroup->SetActive(on);
    goPin->SetActive(on);
}

bool UIOneChangePropertyList::IsSpinning() const { return m_twPlayRoullette->Enabled(); }

// A fish that is not in the tables leaves the frame at its earlier grade.
void UIOneChangePropertyList::SetGrade(Ref<Sprite> frame, const CRefFish* fish) {
    if (fish) UIUtility::SetLureGrade(fish->Grade, frame);
}
