/*
 * Checks the add-on redraw popup by what its rows show: prices, values, the gauge and the buttons.
 * Each test puts a rod into EquipManager, opens the popup, and then raises the redraw event
 * itself, so the drawn value is chosen by the test and not by the sandbox. The popup plays the
 * result over several frames, so a test looks either shortly after the event, during playback, or
 * once playback has ended. Widgets are found by their object names, which ties the tests to the
 * popup's layout.
 */
#include <gmock/gmock.h>

#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "protocol/news/TackleNews.h"
#include "tackle/screens/rods/PanelPopupAddonRedraw.h"
#include "tests/tackle/ScreenFixture.h"

namespace {

// Damage values count tenths of a percent: 125 reads as +12.5%, and the maximum of 200 as 20.0%.
constexpr uint8_t kLakeRod = 1, kDamageAddOn = 1, kSpeedAddOn = 2;
// The damage add-on's highest value, by the design tables.
constexpr int kDamageMax = 200;

struct RodRedrawTest : ScreenFixture {
    RodRedrawTest() : ScreenFixture("veteran") {}

    // The rod must be selected before the popup opens, because the rows are filled on opening.
    // Rows follow the order of `addOns`, so the first pair is row 0.
    PanelPopupAddonRedraw& OpenRedraw(std::vector<std::pair<uint8_t, int>> addOns) {
        auto rod = std::make_shared<CPlayerEquipInfo>(CPlayerEquipInfo{
            .Action = EEquipAction::ADD, .ID = 901, .RefID = kLakeRod, .Level = 3, .Grade = EGrade::RARE});
        for (const auto& [kind, value] : addOns) {
            rod->AddOnInfos.push_back(
                std::make_shared<CPlayerEquipAddOnInfo>(CPlayerEquipAddOnInfo{.ID = kind, .Value = value}));
        }
        EquipManager::Instance().SetEquipList({rod});
        EquipManager::Instance().EquippopupSelect = rod;
        return Open<PanelPopupAddonRedraw>();
    }
    UIAddonRedrawProperty& Row(PanelPopupAddonRedraw& popup, int index) { return *popup.Rows().At(index); }
    // The name must belong to an object with a Label, since both lookups are dereferenced
    // directly.
    std::string Text(UIAddonRedrawProperty& row, std::string_view name) {
        return row.Object().Find(name)->GetComponent<Label>()->Text();
    }
    bool Shown(UIAddonRedrawProperty& row, std::string_view name) { return row.Object().Find(name)->ActiveSelf(); }
    float Gauge(UIAddonRedrawProperty& row) {
        return row.Object().Find("m_GaugeBar")->GetComponent<Sprite>()->FillAmount();
    }
    // Plays the part of the server's answer. The event carries only the value and whether it was a
    // single draw, so the kind of add-on has to be in ReDrawAddOnID beforehand.
    void Drawn(int value, bool one, uint8_t kind = kDamageAddOn) {
        EquipManager::Instance().ReDrawAddOnID = kind;
        TackleNews::Instance().EquipAddOnRedrawDelegateEvent(value, one);
    }
};

TEST_F(RodRedrawTest, ARowShowsItsPricesItsValueAndHowFarItIsFromTheMaximum) {
    PanelPopupAddonRedraw& popup = OpenRedraw({{kDamageAddOn, 125}, {kSpeedAddOn, 7}});
    UIAddonRedrawProperty& damage = Row(popup, 0);
    EXPECT_EQ(Text(damage, "m_OnePrice"), "100");
    EXPECT_EQ(Text(damage, "m_PackPrevPrice"), "1000");
    EXPECT_TRUE(damage.Object().Find("m_PackPrevPrice")->GetComponent<Label>()->IsStruck)
        << "the list price no longer holds";
    EXPECT_EQ(Text(damage, "m_PackPrice"), "800");
    EXPECT_EQ(Text(damage, "m_PackCount"), "X10");
    EXPECT_EQ(Text(damage, "m_LabevaluelInfo"), "+12.5%");
    EXPECT_EQ(Text(damage, "m_ResultMaxValue"), "MAX 20.0%");
    // The gauge is the share of the maximum: 125 / 200 = 0.625.
    EXPECT_FLOAT_EQ(Gauge(damage), 0.625f);
    EXPECT_EQ(Text(damage, "m_LabelInfo"), "[4E4E4E]Damage [-][0B9EDE](Rare)[-]");
    UIAddonRedrawProperty& speed = Row(popup, 1);
    EXPECT_EQ(Text(speed, "m_LabevaluelInfo"), "+7%");
    EXPECT_EQ(Text(speed, "m_ResultMaxValue"), "MAX 10.0%");
    EXPECT_THAT(Faults(popup.Object()), testing::IsEmpty());
    // The rows are filled on opening, so each language opens the popup again.
    ShootFilled("PanelPopupAddonRedraw", [&] {
        // The same `popup` reference is closed on every pass, so this counts on the registry
        // handing out one panel for all openings.
        popup.OutNow();
        Wait(0.5f);
        Open<PanelPopupAddonRedraw>();
    });
}

TEST_F(RodRedrawTest, AGroupPlaysLowerValuesAroundTheDrawnOneAndHoldsTheButtonsMeanwhile) {
    PanelPopupAddonRedraw& popup = OpenRedraw({{kDamageAddOn, 40}});
    UIAddonRedrawProperty& row = Row(popup, 0);
    Drawn(150, false);
    // Long enough for the playback to start, short enough to still be inside it.
    Wait(0.1f);
    ASSERT_TRUE(row.IsPlayingGroup());
    EXPECT_EQ(row.GroupValues().size(), 10u);
    EXPECT_THAT(row.GroupValues(), testing::Contains(150));
    // The other values are made up around the drawn one and must not exceed it, as a group's
    // answer is its best try.
    EXPECT_THAT(row.GroupValues(), testing::Each(testing::AllOf(testing::Ge(1), testing::Le(150))));
    // Zero is a marker here: a tap that started a draw would put the row's kind in its place.
    EquipManager::Instance().ReDrawAddOnID = 0;
    TapOn(*row.Object().Find("m_OneRetryBtn"));
    EXPECT_EQ(EquipManager::Instance().ReDrawAddOnID, 0) << "a draw was asked for during the group";
    ASSERT_TRUE(WaitFor([&] { return !row.IsPlayingGroup(); }));
    EXPECT_EQ(row.AddOnValue(), 150);
    EXPECT_EQ(Text(row, "m_LabevaluelInfo"), "+15.0%");
    // The result label keeps the value played last, which need not be the drawn one. If 90 came
    // last it reads +9.0%, while the row itself holds 150.
    EXPECT_EQ(Text(row, "m_ResultValue"), "+" + fmt::format("{:.1f}", row.GroupValues().back() / 10.0f) + "%");
}

TEST_F(RodRedrawTest, TheMaximumComesLastAndEndsTheRowAtItsBest) {
    PanelPopupAddonRedraw& popup = OpenRedraw({{kDamageAddOn, 40}});
    UIAddonRedrawProperty& row = Row(popup, 0);
    Drawn(kDamageMax, false);
    Wait(0.1f);
    EXPECT_EQ(row.GroupValues().back(), kDamageMax);
    ASSERT_TRUE(WaitFor([&] { return !row.IsPlayingGroup(); }));
    EXPECT_FALSE(Shown(row, "m_BtnGroup"));
    EXPECT_TRUE(Shown(row, "m_MaxObj"));
    EXPECT_FLOAT_EQ(Gauge(row), 1);
}

TEST_F(RodRedrawTest, ANewSingleDrawKeepsTheBetterValueOfThePlaybackItCutShort) {
    PanelPopupAddonRedraw& popup = OpenRedraw({{kDamageAddOn, 40}});
    UIAddonRedrawProperty& row = Row(popup, 0);
    Drawn(180, true);
    // No frame passes between the two events, so the second arrives before the playback of 180 is
    // over. The row must keep 180, while the result label shows the newer 50.
    Drawn(50, true);
    Wait(2);
    EXPECT_EQ(row.AddOnValue(), 180);
    EXPECT_EQ(Text(row, "m_LabevaluelInfo"), "+18.0%");
    EXPECT_EQ(Text(row, "m_ResultValue"), "+5.0%");
}

TEST_F(RodRedrawTest, AGroupDrawOfTheLeastValueMakesUpNothingElse) {
    PanelPopupAddonRedraw& popup = OpenRedraw({{kSpeedAddOn, 1}});
    // The kind is passed on because the default names an add-on this rod lacks. With 1 as both the
    // lowest and the drawn value, every value of the group has to be 1.
    Drawn(1, false, kSpeedAddOn);
    Wait(0.1f);
    EXPECT_THAT(Row(popup, 0).GroupValues(), testing::Each(1));
}

}  // namespace
