/*
 * Reveals a landed fish in stages and then lets the player leave. `OnIn` fills the fixed texts and
 * starts `OnResultStartAni`, which plays the first clip, starts the point and length routines and
 * lights the stars. `OnResultPointAni` waits for the stars, plays the second clip, raises
 * `m_isAniStart` to release `OnResultLengthAni`, and starts `OnResultCoinAni`. The coin routine
 * ends in `ShowContinue`, which brings up the button that leads out.
 */
#include "fishing/screens/PanelResult.h"

#include "core/PhaseManager.h"
#include "core/audio/AudioManager.h"
#include "core/localisation/Localization.h"
#include "core/util/UIUtility.h"
#include "core/util/Utility.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetLibrary.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "fishing/GameController.h"
#include "messages/FishingMessages.h"
#include "quests/QuestManager.h"
#include "refdata/DataManager.h"
#include "tackle/EquipManager.h"
#include "views/PlaceTint.h"

namespace {

constexpr float kStarInterval = 0.06f;
constexpr float kCountUpSeconds = 1;
/// Below this many points a count-up is shorter: a hundredth of a second a point.
constexpr int kShortCountBelow = 100;
// The coin stage starts this long before the points finish counting.
constexpr float kCoinStageLead = 0.1f;
// `KgRate` is in thousandths per point: a rate of 250 and 40 points give 250 / 1000 * 40 = 10.
constexpr float kKgRateUnits = 1000;
constexpr std::string_view kSizeFormat = "{0:F2}";
constexpr std::string_view kWhite = "#FFFFFF";

}  // namespace

void PanelResult::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_AddBtn), FIELD(m_Continue), FIELD(m_FishName), FIELD(m_FishStarArray), FIELD(m_FishGrade),
         FIELD(m_GradeBack), FIELD(m_FishSize), FIELD(m_PlayerPoint), FIELD(m_PlayerCoin), FIELD(m_FishTouchBtn),
         FIELD(m_ResultAni), FIELD(m_CoinRewardLimitGauge), FIELD(m_CoinRewardLimitCount), FIELD(m_BtnAni),
         FIELD(m_BadgeGrid), FIELD(m_NewBadge), FIELD(m_NewRecordBadge), FIELD(m_CoinGroup), FIELD(m_FishSizeMeasure),
         FIELD(m_SpriteBack1), FIELD(m_SpriteBack2));
    bind.Field("m_PointAudioClip", m_PointAudioClip);
    bind.Field("m_CoinAudioClip", m_CoinAudioClip);
}

void PanelResult::OnWake() {
    for (const Ref<SceneObject>& button : {m_AddBtn, m_Continue, m_FishTouchBtn}) {
        button->OnClick(this, &PanelResult::OnClickFunction);
    }
    // A sound set in the layout wins over the built-in one.
    if (!m_PointAudioClip) m_PointAudioClip = Resources().Load<AudioClip>("Sounds/Point");
    if (!m_CoinAudioClip) m_CoinAudioClip = Resources().Load<AudioClip>("Sounds/Coin");
}

void PanelResult::SetPlaceID() {
    const CRefPlace* place = GameController::Instance().PlaceInfo();
    PlaceTint::FromPlace(*m_SpriteBack1, place, &CRefPlace::ResultColor1, kWhite);
    PlaceTint::FromPlace(*m_SpriteBack2, place, &CRefPlace::ResultColor2, kWhite);
}

void PanelResult::OnIn(bool /*isFirstCall*/) {
    SetPlaceID();
    // Quest progress runs for single play; `OnClickFunction` takes `IsResult` down again.
    if (PhaseManager::Instance().CurrentPhase() == CommonDefine::Phase::Single) {
        QuestManager::Instance().IsResult = true;
        QuestManager::Instance().OnStartProgress();
    }
    const GameController& controller = GameController::Instance();
    m_FishSizeMeasure->SetText(UIUtility::GetFishSizeMeasure());
    m_NewBadge->SetActive(controller.IsNewFish);
    m_NewRecordBadge->SetActive(controller.IsNewRecordFish);
    // Comes after both badges are switched, so the grid is laid out for this catch.
    m_BadgeGrid->Reposition();
    // The way out stays hidden until `ShowContinue`, so the stages are not cut short by a click.
    m_AddBtn->SetActive(false);
    m_Continue->SetActive(false);
    if (const auto& info = controller.ResultInfo()) {
        if (const CRefFish* fish = DataManager::Instance().GetFishInfo(info->FishID)) {
            m_FishName->SetText(Localize(fish->Name));
            m_FishGrade->SetText(UIUtility::GetFishGradeName(static_cast<EGrade>(fish->Grade)));
            m_FishSize->SetText(UIUtility::GetFishSize(0, kSizeFormat));
            m_GradeBack->SetSpriteName(UIUtility::GetLevelBackGradeName(static_cast<EGrade>(fish->Grade)));
        }
        // Clears what an earlier opening left, since the stars and counts are filled in later by
        // the routines.
        m_FishStarArray.SetActive(false);
        m_PlayerPoint->SetText("0");
        m_PlayerCoin->SetText("0");
    }
    // Without the staged animation or a result there is nothing to wait for, and the player must still get out.
    if (!m_ResultAni || !controller.ResultInfo()) return ShowContinue();
    StartRoutine(OnResultStartAni());
}

void PanelResult::OnOut() {
    GameController::Instance().OnFinghtCancle();
    GameController::Instance().ActiveResutBack(false);
}

void PanelResult::ShowContinue() {
    // The clip is optional; the button appears without it too.
    if (m_BtnAni->FindClip(m_BtnAniClip)) m_BtnAni->Play(m_BtnAniClip);
    m_Continue->SetActive(true);
}

void PanelResult::OnClickFunction(SceneObject& go) {
    // A tap on the fish goes to the controller and leaves the panel open.
    if (&go == m_FishTouchBtn.Get()) return GameController::Instance().OnFishTouch();
    if (&go != m_AddBtn.Get() && &go != m_Continue.Get()) return;
    // Cleared in every phase, so that quest popups do not open in mid-play later.
    QuestManager::Instance().IsResult = false;
    // In battle just the panel closes; elsewhere the whole phase changes to the main menu.
    if (PhaseManager::Instance().CurrentPhase() == CommonDefine::Phase::Battle) return OutNow();
    PhaseManager::Instance().ChangePhase(CommonDefine::Phase::MainMenu, true);
    EquipManager::Instance().SetResultPlaceInfo(true);
}

// Gives the length of a count-up. The catch's points choose the case, for coins too: with 40
// points, 25 coins take 0.25 seconds; with 150 points they take a full second.
float PanelResult::Duration(int value) const {
    const auto& info = GameController::Instance().ResultInfo();
    if (!info || info->SizePoint >= kShortCountBelow) return kCountUpSeconds;
    return static_cast<float>(value) / kShortCountBelow;
}

// A clip that cannot play ends the wait at once, so the stages after it still run. `name` is a
// copy because the routine outlives the call.
Routine PanelResult::PlayClip(std::string name) {
    if (!m_ResultAni->Play(name)) co_return;
    while (m_ResultAni->IsPlaying()) co_await NextFrame{};
}

Routine PanelResult::OnResultStartAni() {
    // A copy, as in the other routines: they run over many frames, and a reference would follow
    // later changes in the controller. `OnIn` does not start this without a result.
    const auto info = GameController::Instance().ResultInfo();
    co_await PlayClip(m_ResultAniClip1);
    // Lowered before the two routines start; a value left from the last opening would let the
    // length count begin too early.
    m_isAniStart = false;
    StartRoutine(OnResultPointAni());
    StartRoutine(OnResultLengthAni());
    // Stops at the number of star objects if the result has more stars.
    for (int star = 0; star < info->StarCnt && star < m_FishStarArray.Count(); ++star) {
        m_FishStarArray[star]->SetActive(true);
        co_await Seconds{kStarInterval};
    }
}

Routine PanelResult::OnResultPointAni() {
    const auto info = GameController::Instance().ResultInfo();
    if (!info) co_return;
    // Waits until the last star is lit: five stars have four gaps, 4 * 0.06 = 0.24 seconds.
    if (info->StarCnt > 1) co_await Seconds{(info->StarCnt - 1) * kStarInterval};
    co_await PlayClip(m_ResultAniClip2);
    m_isAniStart = true;
    const float duration = Duration(info->SizePoint);
    // Started before the count so that the coin stage can overlap its end.
    StartRoutine(OnResultCoinAni(duration));
    // With zero points the duration is 0, so the loop and its division are skipped.
    for (float elapsed = 0; elapsed < duration; elapsed += Time().Delta()) {
        m_PlayerPoint->SetText(std::to_string(static_cast<int>(info->SizePoint * elapsed / duration)));
        co_await NextFrame{};
    }
    // The loop stops short of the full duration, so the exact total is written here.
    m_PlayerPoint->SetText(std::to_string(info->SizePoint));
}

Routine PanelResult::OnResultLengthAni() {
    const auto info = GameController::Instance().ResultInfo();
    const CRefFish* fish = info ? DataManager::Instance().GetFishInfo(info->FishID) : nullptr;
    if (!fish) co_return;
    while (!m_isAniStart) co_await NextFrame{};
    const float size = static_cast<float>(fish->KgRate) / kKgRateUnits * static_cast<float>(info->SizePoint);
    // The same duration as in `OnResultPointAni`, so size and points finish counting together.
    const float duration = Duration(info->SizePoint);
    AudioManager& audio = AudioManager::Instance();
    // Looped for the whole count, so it must be stopped by hand below.
    audio.PlayAudioClip(m_PointAudioClip, true, AudioType::Effect);
    for (float elapsed = 0; elapsed < duration; elapsed += Time().Delta()) {
        m_FishSize->SetText(UIUtility::GetFishSize(size * elapsed / duration, kSizeFormat));
        co_await NextFrame{};
    }
    audio.StopAudioClip(m_PointAudioClip, AudioType::Effect);
    m_FishSize->SetText(UIUtility::GetFishSize(size, kSizeFormat));
}

Routine PanelResult::OnResultCoinAni(float time) {
    const auto info = GameController::Instance().ResultInfo();
    // Without coins the button appears right away, while the points may still be counting.
    if (!info || info->RewardCoin <= 0) {
        m_CoinGroup->SetActive(false);
        ShowContinue();
        co_return;
    }
    m_CoinGroup->SetActive(true);
    // For a count of one second this waits 0.9 seconds.
    co_await Seconds{time - kCoinStageLead};
    co_await PlayClip(m_ResultAniClip3);
    const int limit = DataManager::Instance().GetCommonConfig<int>("SinglePlay_CoinReward_Limit");
    // A limit of 0 shows an empty gauge and avoids a division by zero; 3 rewards out of 10 fill
    // 0.3.
    m_CoinRewardLimitGauge->SetFillAmount(limit > 0 ? static_cast<float>(info->DailyCoinRewardCnt) / limit : 0);
    m_CoinRewardLimitCount->SetText(
        Utility::SafeStringFormat("{0}/{1}", static_cast<int>(info->DailyCoinRewardCnt), limit));
    const float duration = Duration(info->RewardCoin);
    int shown = 0;
    for (float elapsed = 0; elapsed < duration; elapsed += Time().Delta()) {
        const int running = static_cast<int>(info->RewardCoin * elapsed / duration);
        // Sounds when the whole number rises, not each frame: two frames that both show 3 coins
        // play it once.
        if (running > shown) AudioManager::Instance().PlayAudioClip(m_CoinAudioClip);
        shown = running;
        m_PlayerCoin->SetText(std::to_string(running));
        co_await NextFrame{};
    }
    m_PlayerCoin->SetText(std::to_string(info->RewardCoin));
    ShowContinue();
}
