#include <gmock/gmock.h>

#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "quests/QuestManager.h"
#include "quests/screens/PanelPopupQuest.h"
#include "quests/screens/QuestScreens.h"
#include "quests/screens/UIQuestContentsPage.h"
#include "quests/screens/UIQuestScrollView.h"
#include "tests/tackle/ScreenFixture.h"

namespace {

struct QuestPopupTest : ScreenFixture {
    QuestPopupTest() : ScreenFixture("quests") {}

    PanelPopupQuest& OpenQuests(EEventType type, uint8_t map = 0) {
        QuestScreens::OpenQuestPopup(type, map);
        Wait(1);
        return *PanelRegistry::Instance().Get<PanelPopupQuest>();
    }
};

TEST_F(QuestPopupTest, ShowsTheNormalQuests) {
    PanelPopupQuest& popup = OpenQuests(EEventType::NORMALQUEST);
    ASSERT_TRUE(popup.ActiveSelf());
    EXPECT_THAT(Faults(popup.Object()), testing::IsEmpty());
    Shoot("PanelPopupQuest");
}

}  // namespace
