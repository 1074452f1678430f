/*
 * Runs the search for an opponent from the request to the hand-over to the lure pick. OnIn
 * registers the callbacks, sends or resumes the search and starts MatchingRoutine, which waits on
 * m_bIsMatching. OnSuccessMatchingDelegate clears that flag and starts the outro; the routine then
 * declares the client ready, and the answer arrives in OnLureListDelegate, which opens
 * PanelSelectLure and closes this screen. Cancelling and errors take their own way out and bring
 * the lobby back.
 */
#include "fishing/screens/battle/PanelVsMatching.h"

#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "fishing/BattleManager.h"
#include "fishing/GameController.h"
#include "fishing/scene/MapBase.h"
#include "fishing/screens/battle/PanelSelectLure.h"
#include "messages/BattleMessages.h"
#include "protocol/AccountManager.h"
#include "protocol/platform/PlatformManager.h"
#include "quests/QuestManager.h"
#include "refdata/DataManager.h"
#include "views/profile/UIProfileSlot.h"

namespace {

AudioManager& Audio() { return AudioManager::Instance(); }

}  // namespace

void PanelVsMatching::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(AniMatching), FIELD(AniMatchingIntroClip), FIELD(AniMatchingOutroClip), FIELD(AniMatchingCancel),
         FIELD(BtnCancel), FIELD(m_UIProfileSlot), FIELD(lbLoadingTip), FIELD(lbMapName), FIELD(soundBattleAppear),
         FIELD(soundBattleSearch), FIELD(soundBattleMatch));
}

void PanelVsMatching::OnWake() { BtnCancel->OnClick(this, &PanelVsMatching::OnClickCancel); }

// Only stores the values. OnIn reads them when it sends the search, so this has to be called
// before the screen opens, and they stay in force for later openings until set again.
void PanelVsMatching::SetBattleSearchType(EBattleSearchType eBattleSearchType, int SearchID) {
    m_eBattleSearchType = eBattleSearchType;
    m_SearchID = SearchID;
}

void PanelVsMatching::OnIn(bool) {
    // The cancel and error paths show the lobby again; the way on to the lure pick leaves it
    // hidden.
    PanelRegistry::Instance().ShowOutGameMain(false);
    BtnCancel->SetActive(true);
    BattleManager& battle = BattleManager::Instance();
    // Registered before the search is sent or resumed, so that an answer finds its receiver.
    battle.SetCallbackMatching({this, &PanelVsMatching::OnSuccessMatchingDelegate},
                               {this, &PanelVsMatching::OnErrorDelegate});
    const AccountManager& account = AccountManager::Instance();
    // A search that the server still runs for this player (after a reconnection) is not sent again.
    if (account.CheckPlayerState(EPlayerState::MATCHING)) {
        battle.ResumeSearchBattle();
    } else {
        battle.SendNotifySearchBattleReq(m_eBattleSearchType, m_SearchID);
    }
    const PlatformManager& platform = PlatformManager::Instance();
    // Slot 0 holds the player's own card; slot 1 is filled once an opponent is found.
    if (!m_UIProfileSlot.empty())
        m_UIProfileSlot[0]->SetInfo(account.PID(), account.Trophy(), platform.FacebookID(), platform.ProfileName(),
                                    account.CountryCode(), account.Level(), false);
    const std::string tip =
        DataManager::Instance().GetRandBattleLoadingTip(account.Level(), !platform.FacebookID().empty());
    lbLoadingTip->SetText(Localize(tip));
    // A routine left from an earlier opening would wait on the same flag and send a second ready
    // request.
    m_matching.Stop();
    m_matching = StartRoutine(MatchingRoutine());
}

void PanelVsMatching::OnOut() {
    m_matching = {};
    m_cancel = {};
    // Empty callbacks keep a late search result from reaching the closed screen.
    BattleManager::Instance().SetCallbackMatching({}, {});
    // The search's loop never outlasts the screen.
    Audio().StopAudioClip(soundBattleSearch, AudioType::Effect);
}

void PanelVsMatching::PlayClip(const std::string& clip) {
    AniMatching->Stop();
    AniMatching->Play(clip);
}

void PanelVsMatching::FadeAmbience(bool in) {
    const Ref<MapBase> map = GameController::Instance().GetMapBase();
    // Without a map there is no ambience to fade, and the search goes on.
    if (!map) return;
    if (in) {
        map->PlayFaceInAMB();
    } else {
        map->PlayFaceOutAMB();
    }
}

Routine PanelVsMatching::MatchingRoutine() {
    m_bIsMatching = true;
    FadeAmbience(false);
    Audio().PlayAudioClip(soundBattleAppear);
    // Unlike the appearance sound this one loops, so each way out of the search has to stop it.
    Audio().PlayAudioClip(soundBattleSearch, true, AudioType::Effect);
    PlayClip(AniMatchingIntroClip);
    // The lure pick comes next. It is made while the search runs, whose frames draw little over the kept picture
    // beneath, rather than in the dearer frame that opens it; past the intro's first frames, which draw its pictures.
    constexpr int kFramesBeforeThePick = 3;
    // The flag is tested here too, so a quick match cuts this wait short.
    for (int frame = 0; frame < kFramesBeforeThePick && m_bIsMatching; ++frame) co_await NextFrame{};
    // The result is dropped on purpose: the call is there to have the panel made early, and
    // OnLureListDelegate asks the registry for it again.
    PanelRegistry::Instance().Get<PanelSelectLure>();
    while (m_bIsMatching) co_await NextFrame{};
    // Only OnSuccessMatchingDelegate clears the flag, and the same call starts the outro, so the
    // wait below finds that clip playing.
    Audio().StopAudioClip(soundBattleSearch, AudioType::Effect);
    Audio().PlayAudioClip(soundBattleMatch);
    while (AniMatching->IsPlaying(AniMatchingOutroClip)) co_await NextFrame{};
    FadeAmbience(true);
    // Sent after the outro, so the lure pick cannot cover the opponent's card while it is being
    // presented.
    BattleManager::Instance().SendNotifyReadyOKReq({this, &PanelVsMatching::OnLureListDelegate});
}

void PanelVsMatching::OnSuccessMatchingDelegate(const CBattleProfileInfo& profile) {
    m_bIsMatching = false;
    if (const CRefMap* map = DataManager::Instance().GetMapInfo(BattleManager::Instance().MapID()))
        lbMapName->SetText(Localize(map->Name));
    // A layout with a single card shows no opponent, but the match still goes ahead.
    if (m_UIProfileSlot.size() > 1) m_UIProfileSlot[1]->SetInfo(&profile);
    PlayClip(AniMatchingOutroClip);
}

void PanelVsMatching::OnLureListDelegate(int TimeInSec, const std::vector<int32_t>& LureIDs) {
    const Ref<PanelSelectLure> pick = PanelRegistry::Instance().Get<PanelSelectLure>();
    // The slots and the countdown are set before the popup plays, so it opens with this battle's
    // lures instead of an earlier one's.
    pick->SetLureList(TimeInSec, LureIDs);
    UIPopupPanelManager::PlayPopup(pick);
    OutNow();
}

void PanelVsMatching::OnErrorDelegate(EErrorCode code) {
    // The callback also receives SUCCESS, which must not close the screen.
    if (code == EErrorCode::SUCCESS) return;
    // The search's loop stops with the error, not only when the screen closes.
    Audio().StopAudioClip(soundBattleSearch, AudioType::Effect);
    PanelRegistry::Instance().ShowOutGameMain(true);
    OutNow();
    // This one code closes the search silently; any other error also shows its notice over the
    // lobby.
    if (code != EErrorCode::MATCH_NOT_EXISTS_ROOM)
        UIPopupPanelManager::Instance().SetNoticeError(static_cast<int>(code));
}

void PanelVsMatching::OnClickCancel(SceneObject& clicked) {
    if (&clicked != &*BtnCancel) return;
    // The screen stays open until the cancellation is answered in OnCancelMatchingDelegate; only
    // the sound and the ambience react to the tap itself.
    BattleManager::Instance().SendNotifyCancelBattleReq({this, &PanelVsMatching::OnCancelMatchingDelegate});
    Audio().StopAudioClip(soundBattleSearch, AudioType::Effect);
    FadeAmbience(true);
}

void PanelVsMatching::OnCancelMatchingDelegate() {
    PlayClip(AniMatchingCancel);
    // A repeated answer restarts the wait, so the lobby is not restored twice.
    m_cancel.Stop();
    m_cancel = StartRoutine(CancelRoutine());
}

Routine PanelVsMatching::CancelRoutine() {
    while (AniMatching->IsPlaying(AniMatchingCancel)) co_await NextFrame{};
    // The lobby returns only after the cancel clip has ended, and the quest popup opens once it is
    // back.
    PanelRegistry::Instance().ShowOutGameMain(true);
    QuestManager::Instance().OpenQuestPopup(true);
    OutNow();
}
