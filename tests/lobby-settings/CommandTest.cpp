/*
 * Drives the command console by taps and typed text, and checks both what it says and what the
 * sandbox server's account then holds. Choose presses a command type, Send types and gives the
 * console's reply, and Stored fetches the account for comparing before and after. The place list
 * that opens from the console is tested in the same way.
 */
#include <gmock/gmock.h>

#include "core/ClientVersion.h"
#include "fishing/GameController.h"
#include "lobby/command/CommandScreens.h"
#include "lobby/command/PanelPopupCommand.h"
#include "lobby/command/PanelPopupMapSelect.h"
#include "lobby/settings/LobbySettingScreens.h"
#include "tests/tackle/ScreenFixture.h"

namespace {

struct CommandTest : ScreenFixture {
    // Types count from 1 and the grid's children from 0, so type 3 is the child at index 2.
    void Choose(int type) { TapOn(*console.Object().Find("Grid")->Child(type - 1)); }
    /// Types into the input and sends, and gives what the console then says.
    std::string Send(std::string_view input) {
        const Ref<TextInput> field = console.Object().Find("m_MsgInput")->GetComponent<TextInput>();
        field->SetText(input);
        TapOn(*console.Object().Find("m_SendBtn"));
        Wait(1);
        return console.Object().Find("m_LabelError")->GetComponent<Label>()->Text();
    }
    // A copy of the account as it stands at the call, so it has to be fetched again after a
    // command.
    sandbox::Account Stored() { return *servers.game.Accounts().Find(AccountManager::Instance().PID()); }

    PanelPopupCommand& console = Open<PanelPopupCommand>();
};

TEST_F(CommandTest, GrantsWhatItIsToldAndRefusesMalformedInput) {
    EXPECT_THAT(Faults(console.Object()), testing::IsEmpty());
    Shoot("PanelPopupCommand");
    const int64_t coins = Stored().standing.coins;
    // A release build grants nothing and says nothing.
    ClientVersion::Instance().CurrServer = EServerGroupType::Release;
    Choose(1);
    EXPECT_EQ(Send("100"), "");
    ClientVersion::Instance().CurrServer = EServerGroupType::Dev;
    // Type 1 is still chosen from the release try, so this press clears it and the send is
    // refused; the next press chooses it again.
    Choose(1);
    EXPECT_EQ(Send("100"), "타입을 체크해주세요!!");
    Choose(1);
    EXPECT_EQ(Send("100"), "SUCCESS");
    EXPECT_EQ(Stored().standing.coins, coins + 100);
    EXPECT_EQ(console.Object().Find("m_MsgInput")->GetComponent<TextInput>()->Text(), "");

    Choose(3);
    // Type 3 takes an id and a count with a single space between them; a lone id or a second space
    // is refused.
    EXPECT_EQ(Send("101"), "잘못입력!!");
    EXPECT_EQ(Send("101  5"), "잘못입력!!");
    EXPECT_EQ(Send("101 5"), "SUCCESS");
    EXPECT_EQ(Stored().lures[101].cards, 5);
    // A second press on the chosen type leaves none chosen.
    Choose(3);
    EXPECT_EQ(Send("101 5"), "타입을 체크해주세요!!");
    Choose(7);
    EXPECT_EQ(Send("0"), "잘못입력!!");
}

TEST_F(CommandTest, ABoosterIdIsCutToItsLowByte) {
    ClientVersion::Instance().CurrServer = EServerGroupType::Dev;
    Choose(6);
    // 300 is 44 in its low byte, a booster that the tables do not have.
    const std::map<uint8_t, int32_t> before = Stored().boosters;
    EXPECT_EQ(Send("300 2"), "FAILED_TO_CREATE_ITEM");
    // 257 is 256 + 1, so its low byte names booster 1, which the account must already hold for the
    // comparison below.
    EXPECT_EQ(Send("257 2"), "SUCCESS");
    EXPECT_EQ(Stored().boosters[1], before.at(1) + 2);
}

TEST_F(CommandTest, ThePlaceListLoadsAPlaceOnceAndKeepsItsRows) {
    TapOn(*console.Object().Find("m_MapSelectBtn"));
    PanelPopupMapSelect& picker = *PanelRegistry::Instance().Get<PanelPopupMapSelect>();
    ASSERT_TRUE(picker.ActiveSelf());
    const auto rows = [&] { return picker.Object().Find("m_Grid")->ChildCount(); };
    EXPECT_EQ(rows(), GameController::kMapCount + 1);
    EXPECT_THAT(Faults(picker.Object()), testing::IsEmpty());
    Shoot("PanelPopupMapSelect");
    TapOn(*picker.Object().Find("m_Grid")->Find("03_Con"));
    EXPECT_FALSE(picker.ActiveSelf());
    Open<PanelPopupMapSelect>();
    EXPECT_EQ(rows(), GameController::kMapCount + 1);
    // The first tap loaded this place and closed the list; a tap on the same place now leaves the
    // list open.
    TapOn(*picker.Object().Find("m_Grid")->Find("03_Con"));
    EXPECT_TRUE(picker.ActiveSelf());
}

}  // namespace
