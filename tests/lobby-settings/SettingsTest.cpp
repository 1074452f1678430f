/*
 * Drives the settings popups by taps and checks the outcome on the screen, in the managers, in the
 * stored preferences and in the sandbox server's account. The fixture puts in local sign-in
 * services for Facebook and Google, so that linking needs no real network. A test opens a panel,
 * presses its parts by name through Press or Flip, and waits where an answer or an animation takes
 * time before it reads the result.
 */
#include <gmock/gmock.h>

#include "base/files/Settings.h"
#include "core/UIManager.h"
#include "core/audio/AudioManager.h"
#include "core/audio/VibrationManager.h"
#include "core/platform/AppUtility.h"
#include "core/popups/NoticePanel.h"
#include "engine/device/Preferences.h"
#include "engine/ui/containers/ScrollView.h"
#include "lobby/settings/AccountLink.h"
#include "lobby/settings/LobbySettingScreens.h"
#include "lobby/settings/PanelPopupInterlockPlatform.h"
#include "lobby/settings/PanelPopupLanguage.h"
#include "lobby/settings/PanelPopupLogin.h"
#include "lobby/settings/PanelPopupSecuredAccount.h"
#include "lobby/settings/PanelPopupSetting.h"
#include "protocol/platform/PlatformManager.h"
#include "protocol/platform/login/LocalSignInService.h"
#include "protocol/platform/login/SignInServices.h"
#include "protocol/platform/push/PushManager.h"
#include "tackle/screens/PanelPopupLure.h"
#include "tests/tackle/ScreenFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct SettingsTest : ScreenFixture {
    // The two services are members, which are made before this body runs, so they exist by the
    // time they are handed over.
    SettingsTest() {
        SignInServices::Instance().Provide(EPlatform::FACEBOOK, facebook);
        SignInServices::Instance().Provide(EPlatform::GOOGLE, google);
    }
    template <class Panel>
    void Press(std::string_view name) {
        const Ref<SceneObject> target = PanelRegistry::Instance().Get<Panel>()->Object().Find(name);
        // The assertion leaves only this helper: a missing part fails the test, but the test's own
        // lines after the press still run.
        ASSERT_TRUE(target) << name;
        TapOn(*target);
    }
    /// Presses the half of a switch that is not lit, which a player would take for the way to flip it.
    void Flip(std::string_view option) {
        const Ref<SceneObject> toggle = PanelRegistry::Instance().Get<PanelPopupSetting>()->Object().Find(option);
        const bool isOn = toggle->Find("Switch/On/Lit")->ActiveSelf();
        TapOn(*toggle->Find(isOn ? "Switch/Off" : "Switch/On"));
    }
    // Tells what the player sees, from the lit half, and not what the setting holds; the tests
    // compare the two.
    bool IsOn(std::string_view option) {
        return PanelRegistry::Instance()
            .Get<PanelPopupSetting>()
            ->Object()
            .Find(option)
            ->Find("Switch/On/Lit")
            ->ActiveSelf();
    }
    // A copy taken at the call, for the account that is signed in at that moment. Fetch it again
    // after each change.
    sandbox::Account Stored() { return *servers.game.Accounts().Find(AccountManager::Instance().PID()); }

    std::shared_ptr<LocalSignInService> facebook =
        std::make_shared<LocalSignInService>(SignInUser{.id = "fb-5", .firstName = "Sam", .lastName = "Reed"});
    // This user has no first name, so a link to it leaves the player's name as the number.
    std::shared_ptr<LocalSignInService> google = std::make_shared<LocalSignInService>(SignInUser{.id = "g-5"});
};

TEST_F(SettingsTest, TheSwitchesFlipTheirSettingsWhicheverHalfIsPressed) {
    PanelPopupSetting& settings = Open<PanelPopupSetting>();
    EXPECT_THAT(Faults(settings.Object()), testing::IsEmpty());
    Shoot("PanelPopupSetting");
    // The starting value is read and not assumed, so the test holds whichever way vibration is set
    // at first.
    const bool vibrates = VibrationManager::Instance().CanVibration();
    EXPECT_EQ(IsOn("OptionVibration"), vibrates);
    Flip("OptionVibration");
    EXPECT_EQ(VibrationManager::Instance().CanVibration(), !vibrates);
    EXPECT_EQ(IsOn("OptionVibration"), !vibrates);
    // A fresh install measures in inches; a press on the lit half flips it too.
    EXPECT_TRUE(IsOn("OptionSizeMeasure"));
    TapOn(*settings.Object().Find("OptionSizeMeasure")->Find("Switch/On"));
    EXPECT_FALSE(UIManager::Instance().IsSizeMeasureInch());
    EXPECT_FALSE(IsOn("OptionSizeMeasure"));
    EXPECT_FALSE(settings.Object().Find("OptionTargetAds")->ActiveSelf());
    EXPECT_FALSE(settings.Object().Find("BtnGDPRPrivacyNotice")->ActiveSelf());
}

// The links open the sandbox's own pages; on a desktop with no browser to hand them to, a notice shows the address.
TEST_F(SettingsTest, ALinkOpensItsPageOrShowsItsAddressWhereNoBrowserOpens) {
    PanelPopupSetting& settings = Open<PanelPopupSetting>();
    const Ref<ScrollView> list = settings.Object().GetComponentInChildren<ScrollView>();
    // Scrolls by the whole range to the end of the list, so that the links are in view for the
    // taps.
    list->SetOffset(list->Range());
    Wait(0.5f);
    Press<PanelPopupSetting>("BtnTermsOfUse");
    const std::string terms = AppUtility::PageAddress("/pages/terms-of-use.html");
    // Any port will do, but the host and the path must match in full.
    EXPECT_THAT(terms, testing::MatchesRegex("http://127\\.0\\.0\\.1:[0-9]+/pages/terms-of-use\\.html"));
    EXPECT_THAT(device.OpenedAddresses, ElementsAre(terms));
    const Ref<NoticePanel> notice = PanelRegistry::Instance().Get<NoticePanel>();
    EXPECT_FALSE(notice->ActiveSelf());

    // From here on no browser takes an address, so the notice has to show it.
    device.HasBrowser = false;
    Press<PanelPopupSetting>("BtnPrivacyPolicy");
    ASSERT_TRUE(notice->ActiveSelf());
    EXPECT_THAT(notice->Object().Find("m_NoticeLabel")->GetComponent<Label>()->Text(),
                HasSubstr(AppUtility::PageAddress("/pages/privacy-policy.html")));
    // Still the one address from the first press; the failed one is not counted as opened.
    EXPECT_EQ(device.OpenedAddresses.size(), 1U);
    EXPECT_THAT(Faults(notice->Object()), IsEmpty());
    // The notice's texts are written as it opens, so each language's picture opens it again.
    ShootFilled("PanelPopupCommon_NoBrowser", [] { AppUtility::OpenPage("/pages/privacy-policy.html"); });
}

// A page named by its path is found beside the check address, on whatever port the resource server listens.
TEST_F(SettingsTest, APageNamedByItsPathIsOnTheResourceServerInUse) {
    // Only the host and port of this address carry over to a page: /CheckClient.aspx gives way to
    // the page's own path.
    world.Require<Settings>().Override("network.resourceUrl", "http://127.0.0.1:41234/CheckClient.aspx");
    const struct {
        const char* address;
        const char* page;
    } cases[] = {
        {"/pages/feedback.html", "http://127.0.0.1:41234/pages/feedback.html"},
        {"/pages/support.html?store=1", "http://127.0.0.1:41234/pages/support.html?store=1"},
        {"https://example.org/terms.html", "https://example.org/terms.html"},
        {"", ""},
    };
    // A query stays on the address, a full address passes through unchanged, and an empty one
    // stays empty instead of becoming the server's root.
    for (const auto& c : cases) EXPECT_EQ(AppUtility::PageAddress(c.address), c.page) << c.address;
}

TEST_F(SettingsTest, PushPressesFollowTheLevelTable) {
    using enum EPushConfigLevel;
    // The flags push and night are what the two switches show at the level. The last two fields
    // are the levels after one press on either switch, where NONE means that the press changes
    // nothing.
    struct Case {
        EPushConfigLevel level;
        bool push, night;
        EPushConfigLevel afterPush, afterNight;
    };
    // Level 0 was never chosen and shows as on; with push off the night switch asks for nothing.
    const Case cases[] = {
        {NONE, true, true, PUSH_ON, PUSH_ON},
        {PUSH_ON, true, true, PUSH_OFF, PUSH_ON_NIGHT_OFF},
        {PUSH_OFF, false, false, PUSH_ON, NONE},
        {PUSH_ON_NIGHT_OFF, true, false, PUSH_OFF, PUSH_ON},
    };
    Open<PanelPopupSetting>();
    PushManager& push = PushManager::Instance();
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.level));
        for (const auto& [option, expected] :
             {std::pair{"OptionPush", each.afterPush}, std::pair{"OptionNightPush", each.afterNight}}) {
            // The level is set again before each press, so the night switch does not start from
            // what the push switch left behind.
            push.SetLocalConfigLevel(static_cast<int>(each.level));
            // The switches must show the level just set before Flip runs, since Flip picks the
            // half to press by which one is lit.
            PanelRegistry::Instance().Get<PanelPopupSetting>()->Refesh();
            EXPECT_EQ(IsOn("OptionPush"), each.push);
            EXPECT_EQ(IsOn("OptionNightPush"), each.night);
            Flip(option);
            Wait(1);
            // Without a push token the choice is the device's alone.
            EXPECT_EQ(push.GetPushConfigLevel(), expected == NONE ? each.level : expected) << option;
        }
    }
}

TEST_F(SettingsTest, TheChoicesOfTheSettingsSurviveARestart) {
    Open<PanelPopupSetting>();
    Flip("OptionVibration");
    Flip("OptionSizeMeasure");
    Flip("OptionNightPush");
    Wait(1);
    PanelRegistry::Instance()
        .Get<PanelPopupSetting>()
        ->Object()
        .Find("SliderSound")
        ->GetComponent<Slider>()
        ->SetValue(0.25f);
    Press<PanelPopupSetting>("BtnLanguage");
    Press<PanelPopupLanguage>("Korean");
    Press<PanelPopupLanguage>("btnClose");
    Wait(1);
    // Read after the flip, so this is the value that the file should hold.
    const bool vibrates = VibrationManager::Instance().CanVibration();

    // What the next start reads back.
    const Preferences stored(folders.data / "preferences.json");
    // These reads go through a second Preferences made from the file, so a choice that was kept
    // only in memory would fail here.
    EXPECT_EQ(stored.GetString(CommonDefine::playerprefs_currlanguage), "Korean");
    // The fallback of 1 differs from the expected 0, so a key that was never written fails as
    // well.
    EXPECT_EQ(stored.GetInt(CommonDefine::kSizeMeasureKey, 1), 0);
    EXPECT_EQ(stored.GetInt("keyofvibration_", 1), vibrates ? 1 : 0);
    // One press on the night switch gives this level from PUSH_ON; from level 0 it would give
    // PUSH_ON, as the level table has it.
    EXPECT_EQ(stored.GetInt("PUSH_CONFIG"), static_cast<int>(EPushConfigLevel::PUSH_ON_NIGHT_OFF));
    // The one slider sets the volume under all four keys. The fallback of 1 again shows up a key
    // that is missing.
    for (const char* type : {"None", "SoundSfx", "SoundBGMLobby", "SoundBGMRounding"}) {
        EXPECT_FLOAT_EQ(stored.GetFloat(type, 1), 0.25f) << type;
    }
}

TEST_F(SettingsTest, ALanguageChangeRetranslatesTheOpenScreensAndCancelGoesBack) {
    EXPECT_THAT(PanelPopupLanguage::Languages(), testing::ElementsAre("English", "Korean"));
    // Of these names only English counts as a language; the empty one and the two outside ASCII
    // count as descriptions.
    for (const auto& [name, isDescription] :
         {std::pair{"English", false}, std::pair{"", true}, std::pair{"메모", true}, std::pair{"日本語", true}}) {
        EXPECT_EQ(PanelPopupLanguage::IsDescription(name), isDescription) << name;
    }
    // The lure screen is opened first and stays open under the popup, so the test sees texts
    // change that were already drawn.
    PanelPopupLure& lures = Open<PanelPopupLure>();
    PanelPopupLanguage& popup = Open<PanelPopupLanguage>();
    int changes = 0;
    popup.onChangeCallback.Add(&popup, [&] { ++changes; });
    EXPECT_THAT(Faults(popup.Object()), testing::IsEmpty());
    Save("PanelPopupLanguageSetting-en");
    // Both labels are looked up at each call, so the same lambdas serve before and after a change
    // of language.
    const auto title = [&] { return lures.Object().Find("Title")->GetComponent<Label>()->Text(); };
    const auto fishName = [&] { return lures.Object().Find("m_FishName")->GetComponent<Label>()->Text(); };
    Press<PanelPopupLanguage>("Korean");
    EXPECT_EQ(title(), "루어");
    EXPECT_EQ(fishName(), "왜가리 호수 루어");
    EXPECT_THAT(Faults(popup.Object()), testing::IsEmpty());
    Save("PanelPopupLanguageSetting-ko");
    Press<PanelPopupLanguage>("Korean");
    // The second press chose the language already in use and reported nothing, so two presses make
    // one change.
    EXPECT_EQ(changes, 1);

    Press<PanelPopupLanguage>("btnCancel");
    Wait(1);
    // Cancel returns to the language that was in use when the popup opened, and that return is
    // reported as a change too.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(title(), "Lures");
    EXPECT_EQ(Preferences::Instance().GetString(CommonDefine::playerprefs_currlanguage), "English");
    Open<PanelPopupLanguage>();
    // Opening the popup again must not add its rows a second time: English and Korean remain two.
    EXPECT_EQ(popup.Object().Find("grid")->ChildCount(), 2);
}

TEST_F(SettingsTest, LinkingFacebookPaysTheRewardOnce) {
    PanelPopupSetting& settings = Open<PanelPopupSetting>();
    EXPECT_TRUE(settings.Object().Find("GoFacebookReward")->ActiveInHierarchy());
    // Taken before the link, so that the reward is measured as a difference of 50 whatever the
    // account held at first.
    const int64_t goldBars = Stored().standing.goldBars;
    Press<PanelPopupSetting>("GoOther");
    PanelPopupLogin& login = *PanelRegistry::Instance().Get<PanelPopupLogin>();
    EXPECT_THAT(Faults(login.Object()), testing::IsEmpty());
    Shoot("PanelPopupLogin");
    Press<PanelPopupLogin>("BtnFacebookLogin");
    Wait(1);
    EXPECT_TRUE(Stored().links.contains(EPlatform::FACEBOOK));
    EXPECT_EQ(Stored().standing.goldBars, goldBars + 50);
    EXPECT_EQ(login.Object().Find("Title")->GetComponent<Label>()->Text(), "Account protected");
    // The offer of a reward goes away once Facebook is linked, on the settings panel that was open
    // all along.
    EXPECT_FALSE(settings.Object().Find("GoFacebookReward")->ActiveInHierarchy());
    // Linking again asks for no second reward.
    Press<PanelPopupLogin>("BtnGoogleLogin");
    Wait(1);
    // The second link is Google's, and the count for the Facebook reward stays at 1.
    EXPECT_EQ(Stored().rewards[AccountLink::kFacebookRewardID], 1);
}

// The server knows the player by the name that the client's screens show: the number, until the social network gives
// a first name.
TEST_F(SettingsTest, TheServerNamesThePlayerAsTheScreensDoBeforeAndAfterAFacebookLink) {
    EXPECT_EQ(Stored().name, std::to_string(AccountManager::Instance().PID()));
    EXPECT_EQ(Stored().name, PlatformManager::Instance().ProfileName());
    Open<PanelPopupSetting>();
    Press<PanelPopupSetting>("GoOther");
    // Google goes first, while the name is still the number. After the Facebook link it would
    // already be Sam, and the test could not tell whether a nameless provider falls back to the
    // number.
    Press<PanelPopupLogin>("BtnGoogleLogin");
    Wait(1);
    EXPECT_EQ(Stored().name, std::to_string(AccountManager::Instance().PID())) << "this provider gives no name";
    Press<PanelPopupLogin>("BtnFacebookLogin");
    Wait(1);
    EXPECT_EQ(Stored().name, "Sam");
    EXPECT_EQ(PlatformManager::Instance().ProfileName(), "Sam");
}

TEST_F(SettingsTest, TheCompactLinksSayProtectedOnceALinkIsReported) {
    PanelPopupSecuredAccount& links = Open<PanelPopupSecuredAccount>();
    EXPECT_TRUE(links.Object().Find("goUnSecured")->ActiveSelf());
    EXPECT_TRUE(links.Object().Find("goFacebookReward")->ActiveSelf());
    EXPECT_FALSE(links.Object().Find("goAppleGroup")->ActiveSelf());
    EXPECT_THAT(Faults(links.Object()), testing::IsEmpty());
    Shoot("PanelPopupSecuredAccount");
    // One link is enough for the protected state; Facebook stays unlinked in this test.
    TapOn(*links.Object().Find("BtnGoogleLogin"));
    Wait(1);
    EXPECT_TRUE(links.Object().Find("goSecured")->ActiveSelf());
    EXPECT_TRUE(links.Object().Find("goGoogleLogined")->ActiveSelf());
}

TEST_F(SettingsTest, AConflictShowsBothAccountsAndSwitchesToTheOther) {
    // Has to be set before the login press, because it makes the server answer that the sign-in
    // belongs to another account.
    servers.scenarios.Set("linked-elsewhere");
    // Kept to tell the accounts apart later, since the switch at the end replaces the number.
    const int64_t before = AccountManager::Instance().PID();
    Open<PanelPopupSetting>();
    Press<PanelPopupSetting>("GoOther");
    Press<PanelPopupLogin>("BtnGoogleLogin");
    Wait(1);
    PanelPopupInterlockPlatform& conflict = *PanelRegistry::Instance().Get<PanelPopupInterlockPlatform>();
    ASSERT_TRUE(conflict.ActiveSelf());
    // The other account is shown with the provider just used, Google, and the current one as a
    // guest, since nothing has been linked to it.
    EXPECT_TRUE(conflict.Object().Find("goNewGoogle")->ActiveSelf());
    EXPECT_FALSE(conflict.Object().Find("goNewFacebook")->ActiveSelf());
    EXPECT_TRUE(conflict.Object().Find("goCurGuest")->ActiveSelf());
    EXPECT_TRUE(conflict.Object().Find("goMsgGuest")->ActiveSelf());
    EXPECT_THAT(Faults(conflict.Object()), testing::IsEmpty());
    Shoot("PanelPopupLoginAccount");
    // The back key must leave this panel open, so that the player has to choose between the
    // accounts.
    Input::Instance().PressKey(Key::Back);
    Wait(0.5f);
    EXPECT_TRUE(conflict.ActiveSelf());
    Press<PanelPopupInterlockPlatform>("btnYes");
    // Both conditions are needed: a different number shows that the account was switched, and the
    // login shows that the new session is ready.
    EXPECT_TRUE(
        WaitFor([&] { return AccountManager::Instance().PID() != before && AccountManager::Instance().IsLoggedIn(); }));
}

}  // namespace
