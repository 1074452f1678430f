/*
 * Checks how the input manager moves between drag states and how it follows a touch. SetDragState
 * tells the callback, whereas SetCatch, the press, can change the state silently; Reset ends the
 * press. The drag positions come from the engine's touch input, so these tests step the engine
 * between a touch and the check.
 */
#include <gmock/gmock.h>

#include "fishing/controls/InputManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using CommonDefine::DragStates;

struct InputManagerTest : EngineFixture {
    InputManager& input = InputManager::Instance();
    std::vector<std::pair<DragStates, DragStates>> changes;

    InputManagerTest() {
        // The state is read inside the callback, so each pair holds the state being left and then
        // the new one.
        input.SetCallbackChageDragStates([this](DragStates to) { changes.emplace_back(input.DragState(), to); });
    }
};

TEST_F(InputManagerTest, TheCallbackSeesTheStateBeingLeftAndOnlyRealChanges) {
    input.SetDragState(DragStates::Hook);
    input.SetDragState(DragStates::Hook);
    input.SetCatch();  // Hook becomes FightReady without telling
    input.SetDragState(DragStates::Fight);
    EXPECT_THAT(changes, testing::ElementsAre(std::pair(DragStates::None, DragStates::Hook),
                                              std::pair(DragStates::FightReady, DragStates::Fight)));
}

TEST_F(InputManagerTest, APressAndItsEndMoveOnlyTheirOwnStates) {
    // A press turns None into Catch, which Reset takes back. FightReady, reached from Hook or
    // FightStop, outlives the Reset.
    const struct {
        DragStates before, afterCatch, afterReset;
    } cases[] = {
        {DragStates::None, DragStates::Catch, DragStates::None},
        {DragStates::Hook, DragStates::FightReady, DragStates::FightReady},
        {DragStates::FightStop, DragStates::FightReady, DragStates::FightReady},
        {DragStates::Ready, DragStates::Ready, DragStates::Ready},
        {DragStates::Fight, DragStates::Fight, DragStates::Fight},
    };
    for (const auto& each : cases) {
        input.SetDragState(each.before);
        input.SetCatch();
        EXPECT_EQ(input.DragState(), each.afterCatch);
        EXPECT_TRUE(input.IsActivated());
        input.Reset();
        EXPECT_EQ(input.DragState(), each.afterReset);
        EXPECT_FALSE(input.IsActivated());
    }
}

TEST_F(InputManagerTest, TheLastPositionFollowsTheTouchOnlyWhileActivated) {
    Input::Instance().Press({100, 200});
    Step();
    input.SetCatch();
    // The drag starts where the finger already was when SetCatch was called.
    EXPECT_EQ(input.DragStartPos, Vec3(100, 200, 0));
    Input::Instance().Move({100, 300});
    Step(2);
    EXPECT_EQ(input.DragLastPos, Vec3(100, 300, 0));
    input.Reset();
    Input::Instance().Move({100, 400});
    Step(2);
    // Reset clears the position to zero, and the later move to 400 must not bring it back.
    EXPECT_EQ(input.DragLastPos, Vec3(0));
}

}  // namespace
