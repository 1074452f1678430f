#include <gmock/gmock.h>

#include "protocol/AccountManager.h"
#include "tackle/EquipManager.h"
#include "tackle/screens/PanelPopupLure.h"
#include "tests/tackle/ScreenFixture.h"

namespace {

struct LurePopupTest : ScreenFixture {
    PanelPopupLure& popup = Open<PanelPopupLure>();
};

TEST_F(LurePopupTest, OpensOnTheLureInUse) {
    const int inUse = EquipManager::Instance().MyLureInfo()->ID;
    std::cerr << "inuse " << inUse << " active " << popup.ActiveSelf() << " cells " << popup.FishCells().Cells().size()
              << " tabs " << popup.Maps().Tabs().Cells().size() << " login " << AccountManager::Instance().IsLoggedIn() << "\n";
    ASSERT_TRUE(popup.SelectedFish());
    EXPECT_EQ(popup.SelectedFish()->FishID, inUse);
    EXPECT_THAT(Faults(popup.Object()), testing::IsEmpty());
    Shoot("PanelPopupLure");
}

}  // namespace
