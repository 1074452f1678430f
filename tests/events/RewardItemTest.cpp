/*
 * Checks the row of reward items and its slots on their own, built from their prefab under the UI
 * root without opening an event popup. The row spreads a list of items over a fixed set of slots,
 * and a slot picks its picture from the item's type and key and formats the amount. Both are
 * reused with new contents, so the tests also cover what must disappear from the contents before.
 */
#include <gmock/gmock.h>

#include "engine/content/AssetLibrary.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/widgets/Label.h"
#include "tests/tackle/ScreenFixture.h"
#include "views/events/UIEventRewardItemRow.h"
#include "views/events/UIEventRewardItemSlot.h"

namespace {

struct RewardItemTest : ScreenFixture {
    RewardItemTest() : ScreenFixture("veteran") {
        row = Resources()
                  .Instantiate("UI/parts/EventRewardItemRow", UIRoot::Instance().Object())
                  ->GetComponent<UIEventRewardItemRow>();
        Wait(0.1f);
    }

    // One flag for each slot in the row's order, hidden ones included, so the result tells how
    // many slots there are as well as which are in use.
    static std::vector<bool> Shown(const UIEventRewardItemRow& items) {
        std::vector<bool> shown;
        for (const auto& slot : items.SlotList()) shown.push_back(slot->ActiveSelf());
        return shown;
    }
    static std::string Amount(const UIEventRewardItemSlot& slot) {
        return slot.Object().Find("labelAmount")->GetComponent<Label>()->Text();
    }
    /// The names of the pictures that show.
    static std::vector<std::string> Pictures(const UIEventRewardItemSlot& slot) {
        std::vector<std::string> shown;
        // The order of this list is the order of the result. An empty result means that the slot
        // shows none of the four.
        for (const char* name : {"texturePack", "textureMenory", "textureBooster", "textureEquipment"}) {
            if (slot.Object().Find(name)->ActiveSelf()) shown.emplace_back(name);
        }
        return shown;
    }

    Ref<UIEventRewardItemRow> row;
};

TEST_F(RewardItemTest, ARowShowsAsManyItemsAsItHasSlotsAndHidesTheSpareOnes) {
    const ItemRewardInfo coins{EItemType::COIN, 0, 500};
    // Four items for three slots: the fourth is left out.
    row->Show({coins, coins, coins, coins});
    EXPECT_THAT(Shown(*row), testing::ElementsAre(true, true, true));
    // The same row is filled again with a single item, so the two slots used before have to be
    // hidden.
    row->Show({{EItemType::BOOSTER, 1, 3}});
    EXPECT_THAT(Shown(*row), testing::ElementsAre(true, false, false));
    EXPECT_TRUE(row->ActiveSelf());
    row->Hide();
    EXPECT_FALSE(row->ActiveSelf());
}

TEST_F(RewardItemTest, ASlotShowsThePictureOfItsKindAndTheAmountWithGroupSeparators) {
    UIEventRewardItemSlot& slot = *row->SlotList()[0];
    struct Case {
        EItemType type;
        int key;
        std::vector<std::string> pictures;
    };
    // The cases run through one slot in turn. Those without a picture come after a booster that
    // has one, so they also fail if the earlier picture is left showing.
    const std::vector<Case> cases{
        {EItemType::COIN, 0, {"textureMenory"}},
        {EItemType::GOLDBAR_VARIATION, 3, {"textureMenory"}},
        {EItemType::BOOSTER, 2, {"textureBooster"}},
        // Outside the table, or a row that is missing: no picture, but the amount still shows.
        {EItemType::LURE, 100, {}},
        {EItemType::BOOSTER, 999, {}},
    };
    for (const Case& each : cases) {
        slot.InitItem(each.type, each.key, 1234567);
        Wait(0.1f);
        EXPECT_EQ(Pictures(slot), each.pictures) << static_cast<int>(each.type);
        EXPECT_EQ(Amount(slot), "1,234,567");
    }
    // No item hides the whole slot, and the next item must bring it back. An amount below a
    // thousand gets no separator.
    slot.InitItem(std::nullopt);
    EXPECT_FALSE(slot.ActiveSelf());
    slot.InitItem(ItemRewardInfo{EItemType::GOLDBAR, 0, 50});
    EXPECT_TRUE(slot.ActiveSelf());
    EXPECT_EQ(Amount(slot), "50");
}

}  // namespace
