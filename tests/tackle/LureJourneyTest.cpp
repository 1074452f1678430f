#include <gmock/gmock.h>

#include "messages/Catalogue.h"
#include "tackle/screens/PanelPopupLure.h"
#include "tests/tackle/ScreenFixture.h"

namespace {

constexpr int kSea = 3, kMackerel = 301, kSeaLevel = 6;

/// A player of two maps, for whom the third map is locked and its places are not on the device.
struct LureJourneyTest : ScreenFixture {
    LureJourneyTest() : ScreenFixture("veteran") {}
};

TEST_F(LureJourneyTest, AMapIsDownloadedBeforeItsLuresAreShownAndOneOfThemCatchesThere) {
    PanelPopupLure& popup = Open<PanelPopupLure>();
    const Ref<UILureMapPropery> sea = popup.Maps().FindMap(kSea);
    ASSERT_TRUE(sea);
    const Ref<SceneObject> bar = sea->Object().Find("m_DownloadBar");
    Tap(sea->GetComponent<Widget>()->ScreenRect().Center());
    EXPECT_TRUE(bar->ActiveSelf());
    EXPECT_NE(popup.SelectedFish()->MapID, kSea);
    Shoot("PanelPopupLure-Download");
    ASSERT_TRUE(WaitFor([&] { return popup.SelectedFish() && popup.SelectedFish()->MapID == kSea; }));
    EXPECT_FALSE(bar->ActiveSelf());
    EXPECT_TRUE(popup.Object().Find("m_MapUnLockInfo")->ActiveInHierarchy());

    // The map opens with the player's level, and a lure of it is won.
    Net().CheatChangeLevel(kSeaLevel);
    Net().CheatAddLure(kMackerel, 1);
    Wait(1);
    popup.OnForceClickFish(*DataManager::Instance().GetFishInfo(kMackerel), nullptr);
    Wait(1);
    ASSERT_EQ(popup.SelectedFish()->FishID, kMackerel);
    TapOn(*popup.Object().Find("m_SingleEquipBtn"));
    Wait(1);
    EXPECT_FALSE(popup.ActiveSelf());
    EXPECT_EQ(EquipManager::Instance().MyLureInfo()->ID, kMackerel);

    // The next cast fishes the sea.
    int bitOn = 0;
    bool landed = false;
    Net().StartGameAckEvent = [&](const GS2CProtocol_StartGameAck& ack) {
        const CRefFish* fish =
            ack.HookFishInfo ? DataManager::Instance().GetFishInfo(ack.HookFishInfo->FishID) : nullptr;
        bitOn = fish ? fish->MapID : -1;
    };
    Net().EndGameAckEvent = [&](const GS2CProtocol_EndGameAck& ack) { landed = ack.IsHook; };
    FishingNetwork::Instance().SendStartGameReq(EGameMode::SINGLE, EResultCasting::PERFECT, kMackerel);
    FishingNetwork::Instance().SendEndGameReq(true, EFishingFailureReason::NONE);
    Wait(1);
    EXPECT_EQ(bitOn, kSea);
    EXPECT_TRUE(landed);
}

}  // namespace
