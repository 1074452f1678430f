#include "core/CommonDefine.h"
#include "tests/support/EngineFixture.h"

namespace {

using CommonDefineTest = EngineFixture;

TEST_F(CommonDefineTest, NumbersShortenFromTenThousandOn) {
    using CommonDefine::NumberToString;
    EXPECT_EQ(NumberToString(int64_t{9999}), "9,999");
    EXPECT_EQ(NumberToString(int64_t{12'480}), "12K");
    EXPECT_EQ(NumberToString(int64_t{3'400'000}), "3M");
    EXPECT_EQ(NumberToString(3'460'000.0, false, true), "3.5M");
    EXPECT_EQ(NumberToString(3'460'000.0, true, true), "3.4M");
    EXPECT_EQ(NumberToString(2'999'999'999.0, true, false), "2B");
    EXPECT_EQ(NumberToString(19'999.0, true, true), "19K") << "thousands keep no decimal";
}

}  // namespace
