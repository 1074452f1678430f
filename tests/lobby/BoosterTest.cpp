/*
 * Checks the booster slots of the fishing page and the size window of the preview popup. The slot
 * tests enter the lobby, put booster records into EquipManager, have the view refresh from them,
 * then call the slots' own handlers and let game time pass. What a slot shows is compared with the
 * switch that EquipManager holds, so a disagreement between view and store is noticed.
 */
#include <gmock/gmock.h>

#include "core/UIManager.h"
#include "core/localisation/Localization.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Widget.h"
#include "engine/ui/widgets/Label.h"
#include "lobby/PanelPopupPreviewBooster.h"
#include "messages/TackleMessages.h"
#include "tackle/EquipManager.h"
#include "tests/lobby/LobbyFixture.h"
#include "tests/support/EngineFixture.h"
#include "views/boosters/UIBoosterSlot.h"
#include "views/boosters/UIMainBooster.h"

namespace {

using eMainTabState = CommonDefine::eMainTabState;

std::shared_ptr<CPlayerBoosterInfo> Booster(EBoosterID id, EBoosterState state, int count) {
    return std::make_shared<CPlayerBoosterInfo>(CPlayerBoosterInfo{static_cast<uint8_t>(id), state, count});
}

class Boosters : public LobbyFixture {
protected:
    void Enter() {
        PlayToLobby();
        UIManager::Instance().MainTabChange(eMainTabState::Fishing);
        Play(1.5f);
    }
    static UIBoosterSlot& Slot(EBoosterID id) {
        for (const Ref<UIBoosterSlot>& slot : Main().SingleBooster()->Slots()) {
            if (slot->BoosterID == static_cast<int>(id)) return *slot;
        }
        throw std::runtime_error("no slot");
    }
    // The records go into the store first, because the refresh is what carries them into the
    // slots.
    static void Set(const RecordList<CPlayerBoosterInfo>& boosters) {
        EquipManager::Instance().SetMyBooster(boosters);
        Main().SingleBooster()->UpdateBooster();
    }
    static std::string Title(EBoosterID id) { return Slot(id).Object().Find("lbTitle")->GetComponent<Label>()->Text(); }
    static bool Stored(EBoosterID id) { return EquipManager::Instance().GetMyBoosterCurState(static_cast<int>(id)); }
};

TEST_F(Boosters, EachSlotShowsItsStateAndOnlyAUsableOneSwitches) {
    Enter();
    // Turned on beforehand, so that finding it off below shows the record with a count of 0
    // switched it off.
    EquipManager::Instance().OnOffMyBooster(static_cast<int>(EBoosterID::LENGTH), true);
    Preferences::Instance().SetInt("4", 1);
    Set({Booster(EBoosterID::ACCURACY, EBoosterState::UNLOCKED, 2),
         Booster(EBoosterID::LENGTH, EBoosterState::UNLOCKED, 0), Booster(EBoosterID::HASTE, EBoosterState::LOCKED, 0),
         Booster(EBoosterID::PREVIEW, EBoosterState::LOCKED, 3)});

    UIBoosterSlot& usable = Slot(EBoosterID::ACCURACY);
    EXPECT_TRUE(usable.ActiveSelf());
    EXPECT_FALSE(usable.IsOn());
    // The handlers are named for the state that is pressed, not the one that results: ClickOff on
    // a slot that is off turns it on, and ClickOn turns it off.
    usable.ClickOff(usable.Object());
    EXPECT_TRUE(usable.IsOn());
    EXPECT_TRUE(Stored(EBoosterID::ACCURACY));
    usable.ClickOn(usable.Object());
    EXPECT_FALSE(Stored(EBoosterID::ACCURACY));

    UIBoosterSlot& empty = Slot(EBoosterID::LENGTH);
    EXPECT_TRUE(empty.ActiveSelf());
    EXPECT_FALSE(Stored(EBoosterID::LENGTH)) << "an unlocked booster with none left is switched off";
    empty.ClickOff(empty.Object());
    EXPECT_FALSE(empty.IsOn());

    EXPECT_FALSE(Slot(EBoosterID::HASTE).ActiveSelf()) << "a locked booster the player has none of is hidden";
    EXPECT_TRUE(Stored(EBoosterID::HASTE)) << "and its switch is left alone";

    UIBoosterSlot& locked = Slot(EBoosterID::PREVIEW);
    EXPECT_TRUE(locked.ActiveSelf());
    EXPECT_TRUE(locked.IsLockedWithCount());
    // Held for 1.5 s, longer than the 1.2 s that opens an unlocked slot's bubble in the next test,
    // so it is the lock and not a short press that keeps the bubble away.
    locked.OnHoverInfo(locked.Object(), true);
    Play(1.5f);
    EXPECT_FALSE(locked.IsInfoShown()) << "pressing a locked slot opens nothing";
    locked.ClickLock(locked.Object());
    EXPECT_TRUE(locked.IsInfoShown());
    Play(2.6f);
    EXPECT_FALSE(locked.IsInfoShown());
}

TEST_F(Boosters, APressShowsTheBubbleOnlyAfterASecond) {
    Enter();
    Set({Booster(EBoosterID::ACCURACY, EBoosterState::UNLOCKED, 2),
         Booster(EBoosterID::LURE, EBoosterState::UNLOCKED, 1),
         Booster(EBoosterID::LENGTH, EBoosterState::UNLOCKED, 1)});
    UIBoosterSlot& slot = Slot(EBoosterID::ACCURACY);
    // Released after 0.5 s, then left for 1 s. The sum of 1.5 s is past the delay, so a release
    // that failed to stop the wait would show the bubble.
    slot.OnHoverInfo(slot.Object(), true);
    Play(0.5f);
    slot.OnHoverInfo(slot.Object(), false);
    Play(1);
    EXPECT_FALSE(slot.IsInfoShown());
    slot.OnHoverInfo(slot.Object(), true);
    Play(1.2f);
    EXPECT_TRUE(slot.IsInfoShown());
    EXPECT_EQ(Title(EBoosterID::ACCURACY), Localize("Booster_Accuracy"));
    // The bubble of a slot in the left column stands clear of the slots beside and below it.
    const UIRect bubble = slot.Object().Find("goBoosterInfo")->GetComponent<Widget>()->ScreenRect();
    for (const Ref<UIBoosterSlot>& other : Main().SingleBooster()->Slots()) {
        if (other.Get() == &slot || !other->ActiveSelf()) continue;
        const UIRect rect = other->GetComponent<Widget>()->ScreenRect();
        // Two rectangles are apart when one lies wholly to one side of the other on either axis.
        // Edges that touch still pass: a slot ending at x = 200 is clear of a bubble starting
        // there.
        const bool apart = rect.max.x <= bubble.min.x || rect.min.x >= bubble.max.x || rect.max.y <= bubble.min.y ||
                           rect.min.y >= bubble.max.y;
        EXPECT_TRUE(apart) << other->BoosterID;
    }
    slot.OnHoverInfo(slot.Object(), false);
    Play(2.2f);
    EXPECT_FALSE(slot.IsInfoShown());
}

TEST_F(Boosters, OnlyTheLastUnlockedOfTheLaterBoostersGetsItsFirstBubble) {
    Enter();
    Play(5);
    // The marks are cleared after the entry, so nothing marked on the way in affects the result.
    // Each UpdateUnlockBoosterInfo below then opens one new bubble, PREVIEW's first and HASTE's on
    // the second call.
    for (const char* key : {"UnLockHASTE", "UnLockBLESSING", "UnLockPREVIEW"}) Preferences::Instance().SetInt(key, 0);
    Set({Booster(EBoosterID::HASTE, EBoosterState::UNLOCKED, 1),
         Booster(EBoosterID::PREVIEW, EBoosterState::UNLOCKED, 1),
         Booster(EBoosterID::BLESSING, EBoosterState::LOCKED, 0)});
    Main().SingleBooster()->UpdateUnlockBoosterInfo();
    EXPECT_TRUE(Slot(EBoosterID::PREVIEW).IsInfoShown());
    EXPECT_EQ(Title(EBoosterID::PREVIEW), Localize("Booster_Preview"));
    EXPECT_FALSE(Slot(EBoosterID::HASTE).IsInfoShown());
    EXPECT_TRUE(UIMainBooster::GetUnLock(static_cast<int>(EBoosterID::PREVIEW)));
    EXPECT_FALSE(UIMainBooster::GetUnLock(static_cast<int>(EBoosterID::HASTE)));
    Main().SingleBooster()->UpdateUnlockBoosterInfo();
    EXPECT_TRUE(Slot(EBoosterID::HASTE).IsInfoShown()) << "the other one comes at the next visit";
}

class PreviewWindow : public EngineFixture {};

TEST_F(PreviewWindow, TheRodsAddOnNarrowsTheWindowOnlyForFishOfItsGrade) {
    EquipManager& equip = EquipManager::Instance();
    // The rod is reached through the lure in use: LinkedEquipID 9 points at the rod with ID 9
    // built below.
    equip.SetLureInfo(
        {std::make_shared<CPlayerLureInfo>(CPlayerLureInfo{.ID = 105, .IsUsing = true, .LinkedEquipID = 9})});
    struct Case {
        int value;
        int fishGrade;
        std::pair<int, int> window;
    };
    // The full window is 10% either side of the length, cut to whole numbers: 1234 gives 1110.6
    // and 1357.4, so 1110 to 1357. A value of 50 halves the margin, 1172.3 to 1295.7, and 100
    // closes it onto 1234. A value of 101 narrows nothing, nor does 50 for a fish of grade 3.
    for (const Case& each : {Case{0, 4, {1110, 1357}}, Case{50, 4, {1172, 1295}}, Case{100, 4, {1234, 1234}},
                             Case{101, 4, {1110, 1357}}, Case{50, 3, {1110, 1357}}}) {
        auto rod = std::make_shared<CPlayerEquipInfo>(CPlayerEquipInfo{.ID = 9, .Grade = EGrade::EPIC});
        rod->AddOnInfos.push_back(std::make_shared<CPlayerEquipAddOnInfo>(CPlayerEquipAddOnInfo{1, 1, 70}));
        // The first add-on keeps its 70 in every case, yet a 0 here leaves the window full, so
        // this second one alone decides.
        rod->AddOnInfos.push_back(std::make_shared<CPlayerEquipAddOnInfo>(CPlayerEquipAddOnInfo{2, 1, each.value}));
        equip.SetEquipList({rod});
        EXPECT_EQ(PanelPopupPreviewBooster::SizeWindow(1234, each.fishGrade), each.window) << each.value;
    }
}

}  // namespace
