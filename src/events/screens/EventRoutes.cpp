/*
 * Leads the player between popups that are looked up by name or type in the panel registry.
 * OpenLure puts away a showing shop, opens the lure popup on a fish and leaves a routine behind
 * that restores the shop. OnClickQuest ends in one of three ways: a tooltip, a join request whose
 * answer opens the quest popup, or a notice.
 */
#include "events/screens/EventRoutes.h"

#include "core/localisation/Localization.h"
#include "core/popups/NoticePanel.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/widgets/UIToolTipButton.h"
#include "engine/ui/UIRoot.h"
#include "quests/QuestManager.h"
#include "quests/TutorialManager.h"
#include "shop/ShopManager.h"
#include "tackle/screens/PanelPopupLure.h"

namespace {

constexpr std::string_view kShop = "PanelShop";

// Looks once a frame whether the lure popup still shows; a reference that has become empty ends
// the wait as well.
Routine ReopenShopAfter(Ref<UIPopupPanel> lure, Ref<UIPopupPanel> shop) {
    while (lure && lure->ActiveSelf()) co_await NextFrame{};
    // The lure popup may have led the lobby to another page, or the lobby brought the shop back itself. Else the shop
    // takes its place back, beneath the event popup it was under and among the popups, so that those opened later
    // stand in front of it.
    if (ShopManager::Instance().IsShopScreenWanted() && !shop->ActiveSelf()) UIPopupPanelManager::PlayPopupBehind(shop);
}

}  // namespace

Ref<UIPopupPanel> EventRoutes::Screen(std::string_view name) {
    return PanelRegistry::Instance().Get<UIPopupPanel>(name);
}

void EventRoutes::Open(std::string_view name) { UIPopupPanelManager::PlayPopup(Screen(name)); }

void EventRoutes::CloseNow(std::string_view name) {
    if (const Ref<UIPopupPanel> screen = Screen(name); screen && screen->ActiveSelf()) screen->OutNow();
}

void EventRoutes::OpenLure(const CRefFish& fish, Callback<> onLeave) {
    PanelRegistry& registry = PanelRegistry::Instance();
    const Ref<UIPopupPanel> shop = registry.Get<UIPopupPanel>(kShop);
    // Read before OutNow, because afterwards nothing here would tell that the shop has to come
    // back.
    const bool shopWasOpen = shop && shop->ActiveSelf();
    if (shopWasOpen) shop->OutNow();
    const Ref<PanelPopupLure> lure = registry.Get<PanelPopupLure>();
    if (!lure) return;
    // A lure popup that already shows is not played again and merely turns to the new fish.
    if (!lure->ActiveSelf()) UIPopupPanelManager::PlayPopup(lure);
    lure->OnForceClickFish(fish, std::move(onLeave));
    // Runs on the UI root, so the wait does not hang on the shop, which is closed meanwhile, or on
    // the lure popup.
    if (shopWasOpen) UIRoot::Instance().StartRoutine(ReopenShopAfter(lure, shop));
}

void EventRoutes::OnClickQuest(UIToolTipButton& tooltip, std::string& lockText, Callback<> onEntered) {
    using enum EEventType;
    QuestManager& quests = QuestManager::Instance();
    // If entry has ended in a state other than END or BREAK, neither tooltip applies and the
    // tutorial check below decides.
    if (quests.IsEnterEnd(NORMALQUEST)) {
        if (quests.CheckSeasonState(NORMALQUEST, ESeasonState::END))
            return tooltip.OnActive(Localize("Quest_Tab_Processing"));
        if (quests.CheckSeasonState(NORMALQUEST, ESeasonState::BREAK)) {
            return tooltip.OnActive(Localize("Quest_Tab_NextSeason"));
        }
    }
    if (TutorialManager::CheckUIActive(TutorialManager::eTutorialUIActive::EventList_All)) {
        // The callback holds its own copy of onEntered, since the answer may come after this call
        // has returned. Without a quest popup, onEntered does not run.
        quests.SendJoinEventReq(NORMALQUEST, 0, {&tooltip, [onEntered] {
                                                     const Ref<UIPopupPanel> quest = Screen(kQuest);
                                                     if (!quest) return;
                                                     UIPopupPanelManager::PlayPopup(quest);
                                                     onEntered();
                                                 }});
        return;
    }
    if (lockText.empty()) lockText = LocalizeFormat("Quest_Tab_Unlock", quests.TutorialDisplayQuestOrderID);
    UIPopupPanelManager::Instance().SetNoticePopup(
        {.type = NoticeType::None, .buttons = NoticeButtonType::Ok, .message = lockText});
}
