/*
 * Plays the licence redraw popup from its prices to the applied choice, with the server's two
 * answers replaced by handlers that the tests steer. A draw request returns g_drawn, the popup
 * spins and moves from step to step, and the sequence number of the chosen result comes back in
 * the apply request, where it is recorded. The tests follow the popup's Step beside its parts,
 * because the step decides which buttons are shown. The last test leaves the server out and checks
 * how the roulette's decoys are drawn from weighted tables.
 */
#include <gmock/gmock.h>

#include "core/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetLibrary.h"
#include "engine/device/Input.h"
#include "sandbox/game/Desk.h"
#include "sandbox/game/Realm.h"
#include "shop/ShopManager.h"
#include "tackle/screens/licence/PanelPopupLicenseProperty.h"
#include "tackle/screens/licence/UILicenseAddOnSlot.h"
#include "tackle/screens/licence/UILureAddOnProperty.h"
#include "tackle/screens/licence/UIMultiChangePropertyList.h"
#include "tackle/screens/licence/UIOneChangePropertyList.h"
#include "tests/tackle/ScreenFixture.h"

namespace {

using Step = PanelPopupLicenseProperty::eChangePropertyStep;
constexpr uint8_t kLake = 1;
constexpr int kTrout = 104, kSturgeon = 106;
/// Long enough for every spin of a draw and the pauses between them.
constexpr float kSpinSeconds = 4;

// The add-on always claims slot 2, which lets a test tell an add-on's own slot from the sequence
// number of a draw. Without effects it is a bare fish.
std::shared_ptr<CPlayerLicenseAddOnInfo> AddOn(int fish, OrderedMap<ELicenseAddOnEffect, int32_t> effects = {}) {
    auto addOn = std::make_shared<CPlayerLicenseAddOnInfo>();
    *addOn = {.LicenseID = kLake, .Slot = 2, .TargetID = fish, .DictEffect = std::move(effects)};
    return addOn;
}

// What the stand-in server draws and answers here: the draws are the tests' to choose.
LicenseManager::DrawnAddOns g_drawn;
// Desk handlers are plain functions that can't capture a fixture, so what they answer and record
// lives here. The fixture's constructor resets the answer and the record but not g_drawn, so a
// test that draws must set g_drawn before it taps.
EErrorCode g_applyAnswer = EErrorCode::SUCCESS;
std::vector<int> g_applied;

// The keys of the answered map are the sequence numbers that an apply request later sends back.
void Drawn(sandbox::Player&, const C2GSProtocol_DrawLicenseAddOnReq&, GS2CProtocol_DrawLicenseAddOnAck& ack) {
    ack.DictAddOnInfo = g_drawn;
}
void Applied(sandbox::Player&, const C2GSProtocol_ApplyLicenseAddOnReq& request, GS2CProtocol_ApplyLicenseAddOnAck&) {
    // Recorded before Require can refuse, so that a refused request is counted as well.
    g_applied.push_back(request.SequenceNum);
    sandbox::Require(g_applyAnswer == EErrorCode::SUCCESS, g_applyAnswer);
}

struct LicenceRedrawTest : ScreenFixture {
    // With these settings a single draw costs 100 and a group of ten costs 900, so the struck
    // price beside the group's is 10 * 100 = 1000.
    LicenceRedrawTest() {
        servers.game.GetDesk().Answer(&Drawn);
        servers.game.GetDesk().Answer(&Applied);
        g_applied.clear();
        g_applyAnswer = EErrorCode::SUCCESS;
        CReferenceManager::Instance().RegistRefLicenseConfig(
            {{.Name = "License_Redraw_CostType", .Value = "1"},
             {.Name = "License_Redraw_CostAmount", .Value = "100"},
             {.Name = "License_Redraw_GroupAmount", .Value = "10"},
             {.Name = "License_Redraw_GroupCostAmount", .Value = "900"}});
    }
    // The popup must know its map and current add-on before it plays. That add-on, a trout with 70
    // damage, is the card a draw is compared with.
    PanelPopupLicenseProperty& OpenRedraw() {
        const Ref<PanelPopupLicenseProperty> popup = PanelRegistry::Instance().Get<PanelPopupLicenseProperty>();
        popup->SetInfo(kLake, AddOn(kTrout, {{ELicenseAddOnEffect::ADD_DAMAGE, 70}}));
        UIPopupPanelManager::PlayPopup(popup);
        Wait(1);
        return *popup;
    }
    static Ref<SceneObject> Part(PanelPopupLicenseProperty& popup, std::string_view name) {
        return popup.Object().Find(name);
    }
    static std::string TextOf(PanelPopupLicenseProperty& popup, std::string_view name) {
        return Part(popup, name)->GetComponent<Label>()->Text();
    }
    void TapPart(PanelPopupLicenseProperty& popup, std::string_view name) { TapOn(*Part(popup, name)); }
    static UILicenseAddOnSlot& Card(PanelPopupLicenseProperty& popup, std::string_view name) {
        return *Part(popup, name)->GetComponent<UILicenseAddOnSlot>();
    }
};

TEST_F(LicenceRedrawTest, ShowsThePricesAndSendsOnlyADrawThePlayerCanPay) {
    PanelPopupLicenseProperty& popup = OpenRedraw();
    EXPECT_EQ(TextOf(popup, "lbChangePropertyCost"), "100");
    EXPECT_EQ(TextOf(popup, "lbOffChangePropertyCost"), "100");
    EXPECT_EQ(TextOf(popup, "lbMultiChangePropertyOrgCost"), "1000");
    EXPECT_EQ(TextOf(popup, "lbMultiChangePropertyCost"), "900");
    EXPECT_EQ(TextOf(popup, "lbMultiChangePropertyGroupAmount"), "Draw 10");
    // The price of ten single draws stands struck beside the group's price, not beside the button's name.
    for (const auto& [list, price] : {std::pair{"lbMultiChangePropertyOrgCost", "lbMultiChangePropertyCost"},
                                      {"lbOffMultiChangePropertyOrgCost", "lbOffMultiChangePropertyCost"}}) {
        EXPECT_TRUE(Part(popup, list)->GetComponent<Label>()->IsStruck) << list;
        EXPECT_EQ(Part(popup, list)->Parent(), Part(popup, price)->Parent()) << list;
    }
    for (const char* icon : {"spChangePropertyCost", "spOffMultiChangePropertyCost"})
        EXPECT_EQ(Part(popup, icon)->GetComponent<Sprite>()->SpriteName(), "Icon_CoinSmall");
    EXPECT_THAT(Faults(popup.Object()), testing::IsEmpty());
    Shoot("PanelPopupLicenseProperty");

    // The new player's 300 coins pay for one draw but not for a group.
    std::vector<ESectionType> shops;
    ShopManager::Instance().TempShopWanted.Add([&](ESectionType section) { shops.push_back(section); });
    TapPart(popup, "BtnMultiChangeProperty");
    // The wish for the coin shop and the step that stays at Init show together that the tap
    // started no draw.
    EXPECT_THAT(shops, testing::ElementsAre(ESectionType::POPUP_COIN_SHOP));
    EXPECT_EQ(popup.Step(), Step::Init);
    Input::Instance().PressKey(Key::Back);
    Wait(0.5f);
    EXPECT_TRUE(popup.ActiveSelf());
}

TEST_F(LicenceRedrawTest, ADrawPlaysItsRouletteThenTheChoiceIsAppliedAndARefusalLeavesAWayOut) {
    g_drawn = {{3, AddOn(kSturgeon, {{ELicenseAddOnEffect::ADD_FISH_SIZEUP, 250}})}};
    PanelPopupLicenseProperty& popup = OpenRedraw();
    TapPart(popup, "BtnChangeProperty");
    // No wait stands between the tap and this check, so the answer has to be in and the spin begun
    // when the tap returns.
    EXPECT_EQ(popup.Step(), Step::PlayOneRoullette);
    EXPECT_TRUE(AudioManager::Instance().IsPlaying(Resources().Load<AudioClip>("Sounds/Roulette"), AudioType::Effect));
    // The cancel button is gone while the roulette spins, so the player can't leave through it
    // before the result is shown.
    EXPECT_FALSE(Part(popup, "BtnCancel")->ActiveSelf());
    Shoot("PanelPopupLicenseProperty_Spin");
    Wait(kSpinSeconds);
    ASSERT_EQ(popup.Step(), Step::ResultOneChangePropery);
    EXPECT_TRUE(Part(popup, "goChoiceLine")->ActiveSelf());
    // With the result shown but neither card chosen, there is nothing to apply yet.
    EXPECT_FALSE(Part(popup, "BtnApplyLicenseAddOn")->ActiveSelf());
    // The new card carries the sequence number 3 of the draw and not the 2 that the add-on itself
    // holds; this is the number to send back.
    EXPECT_EQ(Card(popup, "m_NewLicenseAddOn").Slot(), 3);

    TapOn(Card(popup, "m_NewLicenseAddOn").Object());
    EXPECT_EQ(popup.Step(), Step::Apply);
    TapOn(Card(popup, "m_CurLicenseAddOn").Object());
    // Choosing the current card selects 0, which is no sequence number of this draw and stands for
    // keeping what is there.
    EXPECT_EQ(popup.SelectedSlot(), 0);
    TapOn(Card(popup, "m_NewLicenseAddOn").Object());
    EXPECT_EQ(popup.SelectedSlot(), 3);
    EXPECT_THAT(Faults(popup.Object()), testing::IsEmpty());
    Shoot("PanelPopupLicenseProperty_Result");

    // After a refusal the popup must stay at Apply with both buttons shown, so that the player can
    // try again or cancel.
    g_applyAnswer = EErrorCode::LICENSE_NOT_FOUND_DRAW_ADDON;
    TapPart(popup, "BtnApplyLicenseAddOn");
    EXPECT_TRUE(popup.ActiveSelf());
    EXPECT_EQ(popup.Step(), Step::Apply);
    EXPECT_TRUE(Part(popup, "BtnApplyLicenseAddOn")->ActiveSelf());
    EXPECT_TRUE(Part(popup, "BtnCancel")->ActiveSelf());
    g_applyAnswer = EErrorCode::SUCCESS;
    TapPart(popup, "BtnApplyLicenseAddOn");
    // The refused request and the accepted one both carried 3. Success, unlike the refusal, closes
    // the popup.
    EXPECT_THAT(g_applied, testing::ElementsAre(3, 3));
    EXPECT_FALSE(popup.ActiveSelf());
}

TEST_F(LicenceRedrawTest, AGroupSpinsInTheAnswersOrderAndListsTheBestFirst) {
    using enum ELicenseAddOnEffect;
    // The keys give the order of the spins, while the grid ranks the results. The sturgeon without
    // effects goes above the trout with one, so the fish counts before the effects, and the bare
    // trout comes last: 2, 3, 1.
    g_drawn = {{1, AddOn(kTrout)}, {2, AddOn(kSturgeon)}, {3, AddOn(kTrout, {{ADD_FISH_SIZEUP, 150}})}};
    // A group costs 900, more than a new player's coins, so the purse is filled to 1000 before the
    // popup opens.
    AccountManager::Instance().SetPlayerInfo(
        {.PID = AccountManager::Instance().PID(), .Level = 1, .Coin = 1000, .GoldBar = 0});
    PanelPopupLicenseProperty& popup = OpenRedraw();
    TapPart(popup, "BtnMultiChangeProperty");
    ASSERT_EQ(popup.Step(), Step::PlayMultiRoullette);
    EXPECT_TRUE(Part(popup, "BtnSkip")->ActiveSelf());
    UIMultiChangePropertyList& group = *popup.Object().GetComponentsInChildren<UIMultiChangePropertyList>().at(0);
    std::vector<int> sorted;
    for (const auto& result : group.SortedResults()) sorted.push_back(result.SequenceNum);
    EXPECT_THAT(sorted, testing::ElementsAre(2, 3, 1));

    // Skipping in the second spin shows the grid at once, and no third spin follows.
    Wait(3.7f);
    // Guards the timing: the moment must lie after the end of the first spin and before the end of
    // the second, or the skip would test something else.
    ASSERT_EQ(group.SpinsFinished(), 1);
    TapPart(popup, "BtnSkip");
    EXPECT_EQ(popup.Step(), Step::ResultMultiChangeProperty);
    // Longer than a spin takes, so a spin that went on behind the grid would raise the count.
    Wait(kSpinSeconds);
    EXPECT_EQ(group.SpinsFinished(), 1);
    EXPECT_EQ(group.ResultSlots().At(0)->Slot(), 2);
    EXPECT_THAT(Faults(popup.Object()), testing::IsEmpty());
    Shoot("PanelPopupLicenseProperty_Group");

    // Index 1 is the second place of the ranking, which is sequence number 3, and not the second
    // result drawn.
    TapOn(group.ResultSlots().At(1)->Object());
    EXPECT_EQ(popup.Step(), Step::ResultMultiChangeAnotherProperty);
    EXPECT_EQ(Card(popup, "m_NewLicenseAddOn").Slot(), 3);
    // Tapping a card in the grid brings it up as the new card without choosing it; a tap on that
    // card makes the choice that can be applied.
    TapOn(Card(popup, "m_NewLicenseAddOn").Object());
    TapPart(popup, "BtnApplyLicenseAddOn");
    EXPECT_THAT(g_applied, testing::ElementsAre(3));
}

TEST_F(LicenceRedrawTest, TheDecoysFollowTheWeightsOfTheTables) {
    CReferenceManager& tables = CReferenceManager::Instance();
    tables.RegistRefAddOnFishDrawGroup({{.FishGrade = 1, .Probability = 50},
                                        {.FishGrade = 2, .Probability = 30},
                                        {.FishGrade = 3, .Probability = 15},
                                        {.FishGrade = 4, .Probability = 5}});
    // The roll is measured against the running sum of the weights: 50, 80, 95, 100. A roll of 79
    // is below 80 and gives grade 2, 80 itself already gives grade 3, and 99 gives grade 4.
    EXPECT_EQ(UIOneChangePropertyList::DrawFishGrade(79), 2);
    EXPECT_EQ(UIOneChangePropertyList::DrawFishGrade(80), 3);
    EXPECT_EQ(UIOneChangePropertyList::DrawFishGrade(99), 4);
    tables.RegistRefLicenseAddOnDrawGroup(
        {{.LicenseAddOnClass = 1, .Probability = 60, .DrawGroupMin = 100, .DrawGroupMax = 200},
         {.LicenseAddOnClass = 1, .Probability = 20, .DrawGroupMin = 300, .DrawGroupMax = 500}});
    struct Case {
        int roll, within, value;
    };
    // Rolls 0 to 59 fall in the first row and 60 to 79 in the second; 80 lies beyond both and
    // gives 0. Within a row, 0 gives DrawGroupMin, and 500 is held at the second row's
    // DrawGroupMax of 500.
    for (const Case& each :
         {Case{0, 0, 100}, Case{59, 100, 200}, Case{60, 0, 300}, Case{79, 500, 500}, Case{80, 0, 0}}) {
        EXPECT_EQ(UIOneChangePropertyList::DrawEffectValue(1, each.roll, each.within), each.value) << each.roll;
    }
    // No row has class 2, so there is nothing to draw and the value is 0.
    EXPECT_EQ(UIOneChangePropertyList::DrawEffectValue(2, 0, 0), 0);

    // A restart keeps the strip's last eight decoys as its first eight.
    PanelPopupLicenseProperty& popup = OpenRedraw();
    UIOneChangePropertyList& strip = *popup.Object().GetComponentsInChildren<UIOneChangePropertyList>().at(0);
    const auto& decoys = strip.Decoys();
    ASSERT_EQ(decoys.size(), 16u);
    // The names are copied before the restart, because decoys refers to the live strip, whose
    // labels the restart rewrites.
    std::vector<std::string> tail;
    for (size_t i = 8; i < decoys.size(); ++i) tail.push_back(decoys[i]->FishName()->Text());
    strip.ReadyRestartRoulletteList();
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(decoys[i]->FishName()->Text(), tail[i]) << i;
}

}  // namespace
