#pragma once

#include <vector>

#include "core/audio/AudioManager.h"
#include "core/popups/UIPopupPanel.h"
#include "messages/Enums.h"
#include "messages/ErrorCode.h"

class Label;
class UIProfileSlot;
struct CBattleProfileInfo;

/// The search for an opponent: both players' cards, the battle's map and a loading tip while the search runs; once the
/// opponent is shown the client declares itself ready and hands over to the lure pick. The player may cancel until
/// then, and a search error brings the lobby back with its notice.
class PanelVsMatching final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    /// The kind of search the next opening sends; a battle quest's search names the quest.
    void SetBattleSearchType(EBattleSearchType eBattleSearchType, int SearchID);

    void OnSuccessMatchingDelegate(const CBattleProfileInfo& profile);
    void OnErrorDelegate(EErrorCode code);
    void OnCancelMatchingDelegate();
    void OnLureListDelegate(int TimeInSec, const std::vector<int32_t>& LureIDs);

    bool IsMatching() const { return m_bIsMatching; }

private:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnClickCancel(SceneObject& clicked);
    /// Plays a clip of the matching's animation from its start.
    void PlayClip(const std::string& clip);
    Routine MatchingRoutine();
    Routine CancelRoutine();
    static void FadeAmbience(bool in);

    Ref<AnimationPlayer> AniMatching;
    std::string AniMatchingIntroClip = "Intro";
    std::string AniMatchingOutroClip = "Outro";
    std::string AniMatchingCancel = "Cancel";
    Ref<SceneObject> BtnCancel;
    Refs<UIProfileSlot> m_UIProfileSlot;
    Ref<Label> lbLoadingTip, lbMapName;
    AudioManager::Clip soundBattleAppear, soundBattleSearch, soundBattleMatch;
    EBattleSearchType m_eBattleSearchType = EBattleSearchType::NORMAL;
    int m_SearchID = 0;
    RoutineHandle m_matching, m_cancel;
    bool m_bIsMatching = false;
};
