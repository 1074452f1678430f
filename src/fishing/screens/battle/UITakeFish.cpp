/*
 * Presents a catch with its fish, points, boosters and a flag comparing it with the player's own
 * result. SetInfo fills the widgets, and OnShow starts a coroutine that plays the intro, holds,
 * plays the outro and hides the panel. The active state of goFishInfo is what IsShowing reports,
 * so the paths that end a showing all switch it off.
 */
#include "fishing/screens/battle/UITakeFish.h"

#include <algorithm>

#include "assets/ResourceManager.h"
#include "core/CommonDefine.h"
#include "core/localisation/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "fishing/BattleManager.h"
#include "fishing/screens/battle/BattleLook.h"
#include "messages/BattleMessages.h"
#include "refdata/DataManager.h"

void UITakeFish::Bind(Binder& bind) {
    bind(FIELD(m_AniTakeFish), FIELD(lbFish), FIELD(lbPoint), FIELD(goFlag), FIELD(goEquipBadge),
         FIELD(txtBoosterImage), FIELD(tfBoosterSlot), FIELD(m_GridBooster), FIELD(goFishInfo), FIELD(soundTakeFish));
}

void UITakeFish::SetInfo(const CBattleHookFishInfo& info) {
    const DataManager& data = DataManager::Instance();
    if (const CRefFish* fish = data.GetFishInfo(info.FishID)) lbFish->SetText(Localize(fish->Name));
    lbPoint->SetText(std::to_string(info.SizePoint));
    if (info.BattleEquipInfo || info.BattleLicenseInfo) goEquipBadge->SetActive(false);

    // Boosters with a row first, the highest order first; those without a row last.
    std::vector<uint8_t> boosters = info.UsingBoosterIDs;
    // Orders 1, 3 and a missing row sort to 3, 1, missing. Two boosters without rows compare as
    // equal, which keeps the ordering valid and leaves them in the order they came.
    std::stable_sort(boosters.begin(), boosters.end(), [&](uint8_t a, uint8_t b) {
        const CRefBoosterItem* left = data.GetBoosterInfo(a);
        const CRefBoosterItem* right = data.GetBoosterInfo(b);
        if (!left || !right) return left && !right;
        return left->OrderID > right->OrderID;
    });
    // Boosters past the last slot are dropped, so after the sort the lowest orders and those
    // without rows go first.
    const int shown = std::min<int>(static_cast<int>(boosters.size()), kBoosterSlots);
    for (int i = 0; i < static_cast<int>(tfBoosterSlot.size()); ++i) {
        tfBoosterSlot[i]->SetActive(i < shown);
        if (i >= shown || i >= static_cast<int>(txtBoosterImage.size())) continue;
        if (const CRefBoosterItem* row = data.GetBoosterInfo(boosters[i]))
            txtBoosterImage[i]->SetTexture(ResourceManager::LoadTexture("UI/Textures/" + std::string(row->AssetID)));
    }
    // Laid out again after the slots have been switched on or off.
    m_GridBooster->Reposition();
    SetFlag(info.FishID, info.SizePoint);
}

void UITakeFish::SetFlag(int fish, int point) {
    const BattleManager& battle = BattleManager::Instance();
    // Measured against the player's own points for the same fish. A fish outside the battle's set
    // has nothing to compare with and counts as level.
    const auto standing = battle.IsBattleFish(fish) ? BattleLook::Compare(point, battle.GetFishPoint(true, fish))
                                                    : BattleLook::Standing::Level;
    BattleLook::Mark(lbPoint.Get(), goFlag.Get(), standing);
}

void UITakeFish::OnShow(bool show) {
    if (!show) return goFishInfo->SetActive(false);
    // An earlier showing still running would otherwise hide the panel in the middle of the new
    // one.
    m_presenting.Stop();
    AudioManager::Instance().PlayAudioClip(soundTakeFish);
    m_presenting = StartRoutine(Present());
}

bool UITakeFish::IsShowing() const { return goFishInfo->ActiveSelf(); }

Routine UITakeFish::Present() {
    goFishInfo->SetActive(true);
    m_AniTakeFish->Stop();
    m_AniTakeFish->Play(strAniIngameBattleTakeFishIntro);
    while (m_AniTakeFish->IsPlaying(strAniIngameBattleTakeFishIntro)) co_await NextFrame{};
    const int hold = CommonDefine::Values().BattleRivalResultTime;
    // A hold of 0 or less still leaves one frame between intro and outro.
    if (hold > 0) {
        co_await Seconds{static_cast<float>(hold)};
    } else {
        co_await NextFrame{};
    }
    m_AniTakeFish->Stop();
    m_AniTakeFish->Play(strAniIngameBattleTakeFishOutro);
    while (m_AniTakeFish->IsPlaying(strAniIngameBattleTakeFishOutro)) co_await NextFrame{};
    m_AniTakeFish->Stop();
    goFishInfo->SetActive(false);
    m_presenting = {};
}

// Keeps IsShowing from staying true when the component is disabled partway through a showing.
void UITakeFish::OnDisable() { goFishInfo->SetActive(false); }
