/*
 * Exercises the general helpers: number and text conversion, angles, weighted picks, child search,
 * named integer sets, the time scale, text encryption and deep copies. The fixture's stepped clock
 * and simulated device make results that hang on time or on the device identifier repeatable.
 * Small types declared between the tests supply the member lists that the enum and copy helpers
 * work from.
 */
#include "core/effects/IgnoreTimeScaleTimer.h"
#include "core/util/CopyClass.h"
#include "core/util/InheritableEnum.h"
#include "core/util/TimeHelper.h"
#include "core/util/UtilityExtras.h"
#include "tests/support/EngineFixture.h"

namespace {

class UtilityTest : public EngineFixture {};

TEST_F(UtilityTest, NumbersConvertBothWaysAndRoundHalvesToEven) {
    EXPECT_EQ(Utility::ToHexString(255), "ff");
    // A negative number is written as its 32-bit two's complement pattern.
    EXPECT_EQ(Utility::ToHexString(-1), "ffffffff");
    EXPECT_EQ(Utility::ToInt("0x7fffffff"), INT32_MAX);
    // Each "0x" is taken out, not just the leading one, which leaves FF01.
    EXPECT_EQ(Utility::ToUInt("0xFF0x01"), 0xFF01u);
    EXPECT_THROW(Utility::ToInt("12g"), std::invalid_argument);

    // 1.125 is exact in binary, so this is a true half: 112.5 hundredths go to the even 112. In
    // the same way 2.5 goes down to 2 and 3.5 up to 4.
    EXPECT_FLOAT_EQ(Utility::FloatToPoint2(1.125f), 1.12f);
    EXPECT_FLOAT_EQ(Utility::FloatToNoPoint(2.5f), 2);
    EXPECT_FLOAT_EQ(Utility::FloatToNoPoint(3.5f), 4);
    // Truncation goes towards zero; rounding would give -1.3.
    EXPECT_FLOAT_EQ(Utility::FloatToPoint1Truncate(-1.27f), -1.2f);
    EXPECT_EQ(Utility::FloatToShort(1.234f), 123);
    EXPECT_EQ(Utility::FloatToInt4(0.00005f), 0);
    // The factor is held between 1 and 3, with 50 in the middle at 2.
    EXPECT_FLOAT_EQ(Utility::GetStatFactor(-5), 1);
    EXPECT_FLOAT_EQ(Utility::GetStatFactor(50), 2);
    EXPECT_FLOAT_EQ(Utility::GetStatFactor(500), 3);

    // The fraction is dropped, not rounded up: 259259.9 seconds come back as 259259.
    EXPECT_EQ(Utility::ToUtcTime(Utility::ToDateTime(86400 * 3 + 59.9)), 86400 * 3 + 59);
    // The expected day is a constant, so this holds while the fixture's clock stands on that day.
    EXPECT_EQ(Utility::DayCount(), (DateTime(2026, 6, 1) - DateTime::UnixEpoch()).Days());
    const std::string hidden = Utility::XOR_EncryptDecrypt("낚시 Fish", 0x1234);
    EXPECT_NE(hidden, "낚시 Fish");
    // XOR undoes itself, so a second pass with the same key restores the text.
    EXPECT_EQ(Utility::XOR_EncryptDecrypt(hidden, 0x1234), "낚시 Fish");
}

TEST_F(UtilityTest, AnglesTurnTheShortWay) {
    // The result is the target angle shifted by whole turns to lie nearest the start: from 10, the
    // angle 350 becomes -10, a turn of 20 instead of 340. An exact half turn comes out as -180.
    const std::tuple<float, float, float> rotations[] = {{10, 350, -10}, {350, 10, 370}, {0, 180, -180}, {0, 90, 90}};
    for (const auto& [from, to, nearest] : rotations) EXPECT_FLOAT_EQ(Utility::ClosestRot(from, to), nearest);
    const Vec3 ahead{0, 0, 1};
    EXPECT_NEAR(Utility::CalculateAngle(ahead, {1, 0, 0}), 90, 1e-3f);
    // Angles run from 0 to 360 clockwise seen from above, so a quarter turn to the left is 270 and
    // not -90.
    EXPECT_NEAR(Utility::CalculateAngle(ahead, {-1, 0, 0}), 270, 1e-3f);
    EXPECT_NEAR(Utility::CalculateAngle(ahead, ahead), 0, 1e-3f);
    // The height is left out of this comparison, or the 40 would fail it.
    EXPECT_TRUE(Utility::V3ApproxiMateZero({0.0005f, 40, -0.0005f}));
    EXPECT_FALSE(Utility::V3Equal({0, 0, 0}, {0.011f, 0, 0}));
    EXPECT_TRUE(Utility::V3Approximate({0, 0, 0}, {0.09f, 0, 0}));
}

TEST_F(UtilityTest, AWeightedPickNeverTakesAnEmptyWeightButTheFirstPlaceOnAZeroDraw) {
    std::map<int, int> picks;
    // The running totals are 0, 3, 3, 4, and the first place whose total reaches the draw wins.
    // Draws of 1 to 3 go to index 1 and a draw of 4 to index 3; index 2 adds nothing to the total
    // before it, so it is never the first to reach a draw.
    const int weights[] = {0, 3, 0, 1};
    for (int i = 0; i < 400; ++i) ++picks[Utility::GetProbIndex(weights)];
    EXPECT_FALSE(picks.contains(2));
    EXPECT_GT(picks[1], picks[3]);
    EXPECT_GT(picks[3], 0);
    // A draw of 0 is reached by the running total before any weight is added.
    EXPECT_GT(picks[0], 0);
    EXPECT_EQ(Utility::GetProbIndex({}), -1);
}

TEST_F(UtilityTest, ChildrenAreFoundDepthFirstWithTheFirstLevelFoldedAsAsked) {
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& panel = root.CreateChild("Panel");
    // This one comes earlier in depth-first order, but its capital letter keeps the exact search
    // for "button" from stopping here.
    panel.CreateChild("Button");
    SceneObject& deep = root.CreateChild("Other").CreateChild("button");
    EXPECT_EQ(Utility::FindChildByName(root, "").Get(), &root);
    EXPECT_EQ(Utility::FindChildByName(root, "button").Get(), &deep);
    EXPECT_EQ(Utility::FindChildByName(root, "PANEL", 1).Get(), &panel);
    // Ignoring case covers the first level alone, so neither of the two deeper buttons matches.
    EXPECT_FALSE(Utility::FindChildByName(root, "BUTTON", 1));
    EXPECT_FALSE(Utility::FindChildByName(root, "Missing"));

    SceneObject& child = scene.CreateObject("Child");
    child.SetLocalPosition({1, 2, 3});
    root.SetLocalPosition({10, 0, 0});
    Utility::SetParentSaveChildLocalTranform(panel, child);
    EXPECT_EQ(child.LocalPosition(), Vec3(1, 2, 3));
    // The local position is kept under the new parent, so the root's shift of 10 is added to the
    // world position.
    EXPECT_EQ(child.Position(), Vec3(11, 2, 3));
}

}  // namespace

namespace {

struct BaseKind : InheritableEnum {
    static constexpr Member kMembers[] = {{"A", 2}, {"B", 0}};
    static std::span<const Member> Members() { return kMembers; }
};
// The list repeats the base members, because this Members hides the one of BaseKind.
struct MoreKind : BaseKind {
    static constexpr Member kMembers[] = {{"A", 2}, {"B", 0}, {"C", 1}, {"Hidden", -1}};
    static std::span<const Member> Members() { return kMembers; }
};

TEST(InheritableEnumTest, MembersAreOrderedByValueAndCountedWithTheirBase) {
    EXPECT_EQ(InheritableEnum::GetNames<MoreKind>(), (std::vector<std::string_view>{"Hidden", "B", "C", "A"}));
    // The index is the place in value order: Hidden -1, B 0, C 1, A 2. In BaseKind the same value
    // stands at place 1.
    EXPECT_EQ(InheritableEnum::NameIndex<MoreKind>(2), 3);
    EXPECT_EQ(InheritableEnum::NameIndex<BaseKind>(2), 1);
    EXPECT_EQ(InheritableEnum::NameIndex<BaseKind>(7), -1);
    EXPECT_EQ(InheritableEnum::ToString<MoreKind>(1), "C");
    EXPECT_EQ(InheritableEnum::ToString<BaseKind>(1), "");
    // Max counts all four members, ValidMax leaves out the negative one.
    EXPECT_EQ(InheritableEnum::Max<MoreKind>(), 4);
    EXPECT_EQ(InheritableEnum::ValidMax<MoreKind>(), 3);
    const InheritableEnum two(2), other(2);
    EXPECT_TRUE(two.Equals(&other));
    EXPECT_FALSE(two.Equals(nullptr));
}

}  // namespace

namespace {

TEST_F(UtilityTest, TheTimeScaleRestoresOnlySlowedPlayAndTheStopwatchIgnoresIt) {
    TimeHelper::SlowTime(0.5f);
    // Resume with no pause before it must not touch a slowed scale.
    TimeHelper::Resume();
    EXPECT_FLOAT_EQ(Time().Scale(), 0.5f);
    // Of these four scales, 0.95 alone is brought back to 1; clear slow motion, fast play and a
    // full stop stay as they are.
    for (const auto& [scale, after] : {std::pair{0.95f, 1.0f}, {0.5f, 0.5f}, {1.5f, 1.5f}, {0.0f, 0.0f}}) {
        TimeHelper::SlowTime(scale);
        TimeHelper::RestoreTimeScale(false);
        EXPECT_FLOAT_EQ(Time().Scale(), after) << scale;
    }
    TimeHelper::Reset();
    EXPECT_FLOAT_EQ(Time().Scale(), 1);

    IgnoreTimeScaleTimer timer;
    EXPECT_FLOAT_EQ(timer.Elapsed(), 0);
    // The game is paused before the stopwatch starts, so a timer tied to scaled time would read 0
    // at the end.
    TimeHelper::Pause();
    timer.Play();
    StepSeconds(2);
    timer.Pause();
    StepSeconds(8);
    timer.Resume();
    StepSeconds(1);
    // 2 seconds before the pause and 1 after it; the 8 between them do not count.
    EXPECT_NEAR(timer.Elapsed(), 3, 0.05f);
    TimeHelper::Reset();
}

TEST_F(UtilityTest, HiddenTextsComeBackOnlyWithTheSameDeviceAndVector) {
    const uint8_t vector[] = {1, 2, 3, 4, 5, 6, 7, 8};
    const auto hidden = Utility::EncryptTextToMemory("Café 42", vector);
    ASSERT_TRUE(hidden);
    // The text has seven characters, é stored as one byte, so with padding it fills a single block
    // of 8.
    EXPECT_EQ(hidden->size(), 8u);
    EXPECT_EQ(Utility::DecryptTextFromMemory(*hidden, vector), "Café 42");
    // The key repeats the identifier, "simulated-device", to its 24 bytes.
    const Bytes key = Utility::GetKey();
    ASSERT_EQ(key.size(), 24u);
    EXPECT_EQ(AsText(key), "simulated-devicesimulate");

    const uint8_t otherVector[] = {8, 7, 6, 5, 4, 3, 2, 1};
    EXPECT_NE(Utility::DecryptTextFromMemory(*hidden, otherVector), "Café 42");
    device.Identifier = "another-phone";
    // The same vector no longer helps: the key is made from the identifier at the time of the
    // call, not remembered from the encryption.
    EXPECT_NE(Utility::DecryptTextFromMemory(*hidden, vector), "Café 42");

    const uint8_t shortVector[] = {1, 2, 3, 4};
    EXPECT_FALSE(Utility::EncryptTextToMemory("x", shortVector));
    EXPECT_FALSE(Utility::EncryptTextToMemory("낚시", vector)) << "a character above 255";
    EXPECT_FALSE(Utility::DecryptTextFromMemory(Bytes(5), vector)) << "not whole blocks";
    device.Identifier.clear();
    EXPECT_FALSE(Utility::EncryptTextToMemory("x", vector)) << "no identifier, no key";
}

struct Catch {
    int FishID = 0;
    std::vector<int> Sizes;
};
// Boost.Describe reports just the fields listed here, so a new field has to be added to the list
// for code that walks the members to see it.
BOOST_DESCRIBE_STRUCT(Catch, (), (FishID, Sizes))

struct Haul {
    std::shared_ptr<Catch> Best;
    std::vector<std::shared_ptr<Catch>> Catches;
    OrderedMap<int, std::shared_ptr<Catch>> ByMap;
    std::optional<Catch> Pending;
    std::shared_ptr<Catch> None;
};
BOOST_DESCRIBE_STRUCT(Haul, (), (Best, Catches, ByMap, Pending, None))

TEST_F(UtilityTest, ADeepCopySharesNoSubRecordWithItsSource) {
    Haul source;
    source.Best = std::make_shared<Catch>(Catch{7, {30, 41}});
    // One record is reachable by three ways, through Best, the first list entry and the map, so
    // each kind of holder is tested with the same source pointer.
    source.Catches = {source.Best, std::make_shared<Catch>(Catch{8, {}})};
    source.ByMap[2] = source.Best;
    source.Pending = Catch{9, {5}};

    const auto copy = Utility::CopyClass(source);
    ASSERT_TRUE(copy);
    for (const Catch* each : {copy->Best.get(), copy->Catches[0].get(), copy->ByMap.Find(2)->get()}) {
        ASSERT_TRUE(each);
        EXPECT_NE(each, source.Best.get());
        EXPECT_EQ(each->FishID, 7);
        EXPECT_EQ(each->Sizes, (std::vector{30, 41}));
    }
    EXPECT_EQ(copy->Catches[1]->FishID, 8);
    EXPECT_EQ(copy->Pending->Sizes, std::vector{5});
    // An empty pointer stays empty and does not become a default record.
    EXPECT_FALSE(copy->None);

    copy->Best->Sizes.push_back(99);
    // The list inside the record is separate as well: the source keeps its two sizes.
    EXPECT_EQ(source.Best->Sizes.size(), 2u);
}

}  // namespace
