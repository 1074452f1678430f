/*
 * Records the tutorial's last word on each hint and tells listeners through `Changed`. Showing,
 * hiding and the alert switches go through `Set`, which stores first, so a listener that asks back
 * sees the new state. `UpdateAllAlert` alone clears entries, and does so without raising
 * `Changed`.
 */
#include "quests/TutorialHints.h"

using eHint = TutorialHints::eHint;

namespace {

constexpr std::array kPages{CommonDefine::eMainTabState::Club, CommonDefine::eMainTabState::Shop,
                            CommonDefine::eMainTabState::Main, CommonDefine::eMainTabState::Fishing,
                            CommonDefine::eMainTabState::Battle};

}  // namespace

void TutorialHints::Set(eHint hint, bool shown) {
    m_shown[Index(hint)] = shown;
    Changed(hint, shown);
}

void TutorialHints::Show(std::initializer_list<eHint> hints) {
    for (const eHint hint : hints) Set(hint, true);
}

void TutorialHints::Hide(std::initializer_list<eHint> hints) {
    for (const eHint hint : hints) Set(hint, false);
}

// The page's number is the offset from the club entry, so `eHint` must keep the page order: page 1
// gives goShopAlertGroup.
eHint TutorialHints::AlertGroupOf(eMainTabState page) {
    return static_cast<eHint>(Index(eHint::goClubAlertGroup) + static_cast<int>(page));
}

eHint TutorialHints::AlertOf(eMainTabState page) {
    return static_cast<eHint>(Index(eHint::goClubAlert) + static_cast<int>(page));
}

void TutorialHints::SetAlertActive(eMainTabState page, bool shown) {
    Set(AlertGroupOf(page), shown);
    Set(AlertOf(page), shown);
}

void TutorialHints::SetAllAlertOff() {
    for (const eMainTabState page : kPages) Set(AlertOf(page), false);
}

void TutorialHints::UpdateAllAlert() {
    // The badges are the bottom bar's own again.
    for (const eMainTabState page : kPages) m_shown[Index(AlertOf(page))].reset();
    AlertsUpdateWanted();
}
