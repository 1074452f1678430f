/*
 * Checks how game values turn into what a player reads or sees: times left, fish sizes, grades,
 * slots, names, add-on totals, a counting label and effect rows. The fixture first imports a small
 * English term table for the helpers that look up wording by key, and Make puts a widget on a
 * scene object of its own. The cases sit on the limits and outside them, where a helper gives an
 * empty result or leaves the widget as it was.
 */
#include "core/UIManager.h"
#include "core/localisation/Localization.h"
#include "core/util/UIUtility.h"
#include "tests/support/EngineFixture.h"

namespace {

class Presentation : public EngineFixture {
protected:
    Presentation() {
        // Each time pattern begins with letters of its own, so a result shows which row was chosen
        // as well as the numbers put into it.
        Localization::Instance().Import(
            TermTable::FromCsv("Key,English\n"
                               "PublicTimeMS,MS {0} {1}\nPublicTimeHM,HM {0} {1}\nPublicTimeDH,DH {0} {1} {2}\n"
                               "Result_Inch,in\nResult_Cm,cm\nFish_Grade_5,Legendary\n"));
    }

    template <class Widget>
    Widget& Make() {
        return scene.CreateObject("Widget").AddComponent<Widget>();
    }
};

TEST_F(Presentation, TimesLeftDropTheSecondsFromAnHourOnAndTheHoursFromADayOn) {
    // 3599 is 59 * 60 + 59 and still uses the MS row, 3600 is the first HM value, and 86399 loses
    // its last 59 seconds. 90061 is 86400 + 3600 + 60 + 1, one of each unit. A negative time is
    // cut towards zero: -61 gives -1 and -1.
    const std::pair<int, std::string_view> cases[] = {
        {0, "MS 0 0"},       {3599, "MS 59 59"},  {3600, "HM 1 0"},
        {86399, "HM 23 59"}, {90061, "DH 1 1 1"}, {-61, "MS -1 -1"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(UIUtility::ConvertTimeToString(seconds), text) << seconds;
}

TEST_F(Presentation, FishSizesFollowTheChosenUnit) {
    UIManager::Instance().SetSizeMeasure(true);
    // With true the size is shown in inches: 100 / 2.54 is 39.3701, which the default format
    // rounds to 39.4.
    EXPECT_NEAR(UIUtility::GetFishSize(100), 39.3701f, 1e-4f);
    EXPECT_EQ(UIUtility::GetFishSizeAddMeasure(100), "39.4in");
    UIManager::Instance().SetSizeMeasure(false);
    EXPECT_EQ(UIUtility::GetFishSizeAddMeasure(12.25f, "{0:F2}"), "12.25cm");
    // A format that asks for place 1 gives an empty text, and no exception gets out.
    EXPECT_EQ(UIUtility::GetFishSize(12, "{1}"), "");
}

TEST_F(Presentation, GradesOutsideTheFiveShowNothingAndLeaveWidgetsAlone) {
    EXPECT_EQ(UIUtility::GetFishGaugeSquareBar(EGrade::RARE), "GaugeBar_Square_Square_Rare");
    EXPECT_EQ(UIUtility::GetFishGradeBack(EGrade::LEGENDARY), "FrameGrade_Legandary");
    EXPECT_EQ(UIUtility::GetFishGradeName(EGrade::LEGENDARY), "Legendary");
    EXPECT_EQ(UIUtility::GetGradeBackColor(EGrade::UNCOMMON), Color::FromBytes(27, 178, 61));

    Sprite& frame = Make<Sprite>();
    Label& label = Make<Label>();
    // This puts a known sprite on the frame, so the check after the loop can tell that the grades
    // outside the range did not replace it.
    UIUtility::SetLureUpgradeGrade(5, frame);
    EXPECT_EQ(frame.SpriteName(), "FrameGrade_Legendary");
    for (const EGrade grade : {EGrade::NONE, EGrade::MAX}) {
        EXPECT_EQ(UIUtility::GetGaugeBarGradeName(grade), "");
        EXPECT_EQ(UIUtility::GetFishGradeName(grade), "");
        EXPECT_EQ(UIUtility::GetGradeBackColor(grade), (Color{0, 0, 0, 0}));
        UIUtility::SetLureGrade(static_cast<uint8_t>(grade), frame);
        UIUtility::SetFishGradeTextColor(static_cast<uint8_t>(grade), label);
    }
    EXPECT_EQ(frame.SpriteName(), "FrameGrade_Legendary");
    EXPECT_EQ(label.GetColor(), Color{});
    // No check follows because the call itself is the test: an empty reference has to be passed
    // over.
    UIUtility::SetFishGradeColor(4, Ref<Sprite>());
}

TEST_F(Presentation, SlotsAreNamedByTheirIndexAndNamesAreShortened) {
    // The original is inactive, so an active slot shows that MakeSlot switches its copy on.
    SceneObject& original = scene.CreateObject("Slot", false);
    SceneObject& grid = scene.CreateObject("Grid");
    // The index is filled up to three digits, and a longer one is kept whole.
    for (const auto& [index, name] : {std::pair{7, "007"}, {1234, "1234"}}) {
        const Ref<SceneObject> slot = UIUtility::MakeSlot(original, grid, index);
        EXPECT_EQ(slot->Name(), name);
        EXPECT_TRUE(slot->ActiveSelf());
        EXPECT_EQ(slot->Parent(), &grid);
    }
    EXPECT_FALSE(UIUtility::MakeSlot(nullptr, grid, 1));

    Label& label = Make<Label>();
    // A name ends at its first space, and beyond nine characters it is cut to nine with dots
    // added. The limit counts characters, not bytes: the nine Korean syllables take 27 bytes in
    // UTF-8 and still stay whole.
    const std::pair<std::string_view, std::string_view> names[] = {
        {"Ann Lee", "Ann"},
        {"Bartholomew", "Bartholom..."},
        {"123456789", "123456789"},
        {"낚시왕김철수만세다", "낚시왕김철수만세다"},
        {"낚시왕김철수만세다요", "낚시왕김철수만세다..."},
    };
    for (const auto& [name, shown] : names) {
        UIUtility::SetUserName(label, name);
        EXPECT_EQ(label.Text(), shown);
    }
}

TEST_F(Presentation, AddOnTotalsTakeOnlyTheirOwnEffects) {
    // Starting size at 1 shows that effects are added and not assigned: 1 + 5 is 6. The 100 under
    // NONE must turn up in none of the totals.
    int size = 1, bite = 0, damage = 0;
    UIUtility::AddLurePropertyValue({{ELicenseAddOnEffect::ADD_FISH_SIZEUP, 5},
                                     {ELicenseAddOnEffect::ADD_DAMAGE, 3},
                                     {ELicenseAddOnEffect::NONE, 100}},
                                    size, bite, damage);
    EXPECT_EQ(std::tuple(size, bite, damage), std::tuple(6, 0, 3));
    // 10 is above the lower bound of 5 both times; an upper bound of 9 rejects it, while -1 in
    // that place sets no bound.
    EXPECT_TRUE(UIUtility::IsConditionValueOk(10, 5, -1));
    EXPECT_FALSE(UIUtility::IsConditionValueOk(10, 5, 9));
}

TEST_F(Presentation, ACountingLabelEndsOnItsLastValueAndReports) {
    Label& label = Make<Label>();
    bool ended = false;
    label.StartRoutine(UIUtility::ChipLabelAnim(label, 1, 2, 1000, 3000, true, [&] { ended = true; }));
    // The first value is on the label as soon as the routine starts, before any frame is stepped.
    EXPECT_EQ(label.Text(), "1,000");
    StepSeconds(1.5f);
    EXPECT_FALSE(ended);
    EXPECT_NE(label.Text(), "1,000");
    StepSeconds(1);
    EXPECT_TRUE(ended);
    EXPECT_EQ(label.Text(), "3,000");
}

}  // namespace

namespace {

TEST_F(Presentation, AnEffectRowShowsItsValueAsItsNumberingWantsAndHidesWithoutOne) {
    using enum UILureProperty::EPropertySlotType;
    struct Case {
        UILureProperty::EPropertySlotType type;
        uint8_t effect;
        float value;
        std::string shown;
    };
    // The slot type decides the scale: add-on values are in hundredths, so 250 shows as 2.5, while
    // licence values are shown as they are. The percent sign depends on type and effect together,
    // as effect 2 shows. An effect without a numbering leaves the text alone.
    const Case cases[] = {
        {LicenseEffect, 1, 2.5f, "+2.5%"},  {LicenseEffect, 2, 3, "+3.0"},      {LicenseEffect, 3, 12, "+12.0"},
        {AddOnEffect, 1, 250, "+2.5%"},     {AddOnEffect, 2, 1000, "+10.0%"},   {AddOnEffect, 3, 150, "+1.5"},
        {AddOnEffect, 4, 100, "unchanged"}, {LicenseEffect, 0, 5, "unchanged"},
    };
    for (const Case& each : cases) {
        UILureProperty& row = Make<UILureProperty>();
        row.lbproperty = Make<Label>();
        row.lbproperty->SetText("unchanged");
        // Switched off first, so that the later check proves the call turns the row on, even where
        // its text stays unchanged.
        row.SetActive(false);
        UIUtility::SetLureProperty(row, each.type, each.effect, each.value);
        EXPECT_TRUE(row.ActiveSelf());
        EXPECT_EQ(row.eLicenseAddOnEffect, each.effect);
        EXPECT_EQ(row.ePropertySlotType, each.type);
        EXPECT_EQ(row.lbproperty->Text(), each.shown) << int(each.effect) << " " << each.value;
    }
    UILureProperty& empty = Make<UILureProperty>();
    // A value of 0 hides the row, although effect 1 has a numbering.
    UIUtility::SetLureProperty(empty, AddOnEffect, 1, 0);
    EXPECT_FALSE(empty.ActiveSelf());
    UIUtility::SetLureProperty(nullptr, AddOnEffect, 1, 5);
}

}  // namespace
