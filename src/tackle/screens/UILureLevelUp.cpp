/*
 * Plays the level-up sequence as a coroutine that alternates between clips on the detail card and
 * bars that fill frame by frame. `Play` takes the old player level and experience from the popup
 * and the new ones from `AccountManager`, and the difference between them is what the player
 * display animates. `Attach` has to come first, since nearly everything here goes through
 * `m_Detail`, and the clip methods use the card's animation without a check, so `CanPlay` should
 * hold before they are called.
 */
#include "tackle/screens/UILureLevelUp.h"

#include "core/localisation/Localization.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "protocol/AccountManager.h"
#include "protocol/platform/PlatformManager.h"
#include "refdata/DataManager.h"
#include "shop/GiftManager.h"
#include "tackle/EquipManager.h"
#include "tackle/screens/PanelPopupLure.h"
#include "tackle/screens/UILureDetail.h"
#include "views/lures/LureLook.h"
#include "views/lures/StatGauge.h"

namespace {

constexpr float kAfterStatsSeconds = 0.5f;

const CRefPlayerLevel* PlayerLevel(int level) { return CReferenceManager::Instance().FindRefPlayerLevel(level); }

}  // namespace

void UILureLevelUp::Bind(Binder& bind) {
    bind(FIELD(m_FishLevelUpStartAniClip), FIELD(m_MapLevelUpStartAniClip), FIELD(m_LevelUpAniClip),
         FIELD(m_LevelUpEndAniClip), FIELD(m_UserLevelUpAniClip), FIELD(m_UpgradBack), FIELD(m_LevelUpObj),
         FIELD(txtProfileImage), FIELD(m_UserPrograssBar), FIELD(m_LabelUserLevel), FIELD(m_UserExpPoint));
}

void UILureLevelUp::Attach(UILureDetail& detail) { m_Detail = detail; }

bool UILureLevelUp::CanPlay() const { return static_cast<bool>(m_Detail->CardAnimation()); }

void UILureLevelUp::ShowBacking(bool shown) { m_UpgradBack->SetActive(shown); }

// The popup is held by reference across every wait, so it must outlive the routine, and it needs a
// selected fish from the start. Both ways out show the result button, so the sequence does not end
// without it.
Routine UILureLevelUp::Play(const PanelPopupLure& popup, Ref<UILureFishProperty> card) {
    ShowPlayer(popup.UserLevel(), popup.UserExp());
    m_Detail->ShowLevelUpEffect(false);
    PlayClip(StartClip(LureLook::IsMapLure(*popup.SelectedFish())));
    co_await WhilePlaying();

    // The records are looked up only after the start clip has finished, and `lure->Level` is taken
    // as the level already reached.
    const int fishID = popup.SelectedFish()->FishID;
    const EquipManager::Lure lure = EquipManager::Instance().GetLureInfo(fishID);
    const CRefFish* fish = DataManager::Instance().GetFishInfo(fishID);
    const RowList<CRefLureLevel>* rows =
        fish ? DataManager::Instance().GetLureLevelListInfo(fish->LevelUpGroupID) : nullptr;
    const CRefLureLevel* current = lure ? FindRow(rows, &CRefLureLevel::Level, lure->Level) : nullptr;
    // Without the rows of the new level there is nothing to show: the sequence ends as it does after the stats.
    if (!lure || !fish || !current) {
        GiftManager::Instance().ProcessGiftPopup(nullptr);
        m_Detail->ShowResultButton(true);
        co_return;
    }
    // Null when the lure has just reached its top level; `FillCards` then has no further row to
    // fill towards.
    const CRefLureLevel* next = FindRow(rows, &CRefLureLevel::Level, lure->Level + 1);

    // The bar empties before the new stats appear, so the old card count is not seen beside the
    // new level.
    co_await m_Detail->DrainCards();
    PlayClip(m_LevelUpAniClip);
    m_Detail->ShowLevelUpEffect(true);
    m_Detail->ShowNewLevelStats(*fish, *current, *rows, lure->Level);
    // Reads the player's record again, so the list cell changes its level and marks together with
    // the detail card.
    card->Refresh();
    co_await m_Detail->FillCards(*lure, fish, next, rows->size());

    // The clip may outlast the card bar, so the rest of it is awaited before the end clip replaces
    // it.
    co_await WhilePlaying();
    co_await Seconds{kAfterStatsSeconds};
    PlayClip(m_LevelUpEndAniClip);
    co_await FillPlayerBar(popup.UserLevel(), popup.UserExp());

    // The label still shows the old level while the bar fills and changes only here.
    ShowPlayerLevel(AccountManager::Instance().Level());
    // The level-up and map-unlock gifts that this level-up earned show one after another.
    GiftManager::Instance().ProcessGiftPopup(nullptr);
    m_Detail->ShowResultButton(true);
}

void UILureLevelUp::AskProfilePicture() {
    PlatformManager::Instance().GetMyProfileImage({this, &UILureLevelUp::OnProfileImage});
}

void UILureLevelUp::OnProfileImage(bool, std::shared_ptr<Texture> picture, const std::string&) {
    // Only the picture itself decides: without one, the widget keeps the texture it has.
    if (picture) txtProfileImage->SetTexture(std::move(picture));
}

void UILureLevelUp::ShowPlayer(int userLevel, int userExp) {
    // The row of the next level holds what the current level requires. If there is no such row,
    // the bar and the gained experience stay as they are.
    if (const CRefPlayerLevel* level = PlayerLevel(userLevel + 1)) {
        const AccountManager& account = AccountManager::Instance();
        m_UserPrograssBar->SetValue(StatGauge::Progress(userExp, level->RequireExp));
        // Experience counts from zero within each level, so the difference can be negative until
        // the passed levels are added. From level 5 with 80 to level 7 with 10, where row 6
        // requires 100 and row 7 requires 150, it is 10 - 80 + 100 + 150 = 180.
        int gained = account.Exp() - userExp;
        if (account.Level() != userLevel) {
            gained += level->RequireExp;
            for (int each = userLevel + 2; each <= account.Level(); ++each) {
                if (const CRefPlayerLevel* passed = PlayerLevel(each)) gained += passed->RequireExp;
            }
        }
        m_UserExpPoint->SetText(LocalizeFormat("Fish_Upgrade_EXP", gained));
    }
    ShowPlayerLevel(userLevel);
    m_LevelUpObj->SetActive(true);
}

void UILureLevelUp::HidePlayer() { m_LevelUpObj->SetActive(false); }

void UILureLevelUp::ShowPlayerLevel(int level) { m_LabelUserLevel->SetText(LocalizeFormat("Profile_Level", level)); }

const std::string& UILureLevelUp::StartClip(bool isMapLure) const {
    return isMapLure ? m_MapLevelUpStartAniClip : m_FishLevelUpStartAniClip;
}

void UILureLevelUp::PlayClip(const std::string& clip) {
    // A clip name left empty in the layout skips that step, and `WhilePlaying` then returns at
    // once if nothing else is playing.
    if (!clip.empty()) m_Detail->CardAnimation()->Play(clip);
}

void UILureLevelUp::PoseStartClip(bool isMapLure) {
    if (const std::string& clip = StartClip(isMapLure); !clip.empty()) m_Detail->CardAnimation()->Pose(clip, 0);
}

Routine UILureLevelUp::WhilePlaying() {
    while (m_Detail->CardAnimation()->IsPlaying()) co_await NextFrame{};
}

Routine UILureLevelUp::FillPlayerBar(int userLevel, int userExp) {
    const CRefPlayerLevel* level = PlayerLevel(userLevel + 1);
    if (!level) co_return;
    const float requireExp = static_cast<float>(level->RequireExp);
    const AccountManager& account = AccountManager::Instance();
    const float target = StatGauge::Progress(account.Exp(), requireExp);
    float shown = StatGauge::Progress(userExp, requireExp);
    if (account.Level() == userLevel) {
        // The bar moves by one full length a second, so going from 0.2 to 0.7 takes half a second.
        // The exact target is set afterwards because the steps rarely land on it.
        for (; shown < target; shown += Time().Delta()) {
            m_UserPrograssBar->SetValue(shown);
            co_await NextFrame{};
        }
        m_UserPrograssBar->SetValue(target);
        co_return;
    }
    // The more levels gained, the faster the bar: one level gives two lengths a second, two levels
    // give three.
    const float rate = static_cast<float>(account.Level() - userLevel + 1);
    for (; shown < 1; shown += Time().Delta() * rate) {
        m_UserPrograssBar->SetValue(shown);
        co_await NextFrame{};
    }
    PlayClip(m_UserLevelUpAniClip);
    if (target > shown) {
        for (; shown < target; shown += Time().Delta() * rate) {
            m_UserPrograssBar->SetValue(shown);
            co_await NextFrame{};
        }
        PlayClip(m_UserLevelUpAniClip);
    }
    m_UserPrograssBar->SetValue(target);
}
