#include <string>

#include <gtest/gtest.h>

#include "refdata/tables/TableMap.h"

namespace {

TEST(TableMap, FindsEveryKeyAndKeepsTheOrderOfFirstInsertion) {
    // Ids a power of two apart would share a slot in an index of a power of two; texts hash in their own way.
    TableMap<int32_t, int> numbers;
    for (int32_t index = 0; index < 5000; ++index)
        ASSERT_TRUE(numbers.try_emplace((4999 - index) * 1024, index).second);
    TableMap<std::string, int> texts;
    texts.reserve(3);
    for (const char* text : {"b", "", "a"}) texts[text] = static_cast<int>(texts.size());

    const auto again = numbers.try_emplace(1024, -1);
    EXPECT_FALSE(again.second);
    EXPECT_EQ(*again.first, 4998);
    ASSERT_EQ(numbers.size(), 5000u);
    int expected = 0;
    for (const auto& [key, value] : numbers) {
        EXPECT_EQ(value, expected++);
        EXPECT_EQ(*numbers.Find(key), value);
    }
    EXPECT_EQ(numbers.Find(1), nullptr);
    EXPECT_FALSE(numbers.contains(5000 * 1024));

    EXPECT_EQ(texts.begin()->first, "b");
    EXPECT_EQ(*texts.Find(""), 1);
    EXPECT_EQ(*texts.Find("a"), 2);
    EXPECT_EQ(texts.Find("c"), nullptr);
    const TableMap<std::string, int> none;
    EXPECT_EQ(none.Find("a"), nullptr);
}

}  // namespace
