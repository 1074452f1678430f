/*
 * Drives the profile popup through taps and reads back what its tabs, experience card, name and
 * flag show. Where a case needs other player data or another level table, it writes them to the
 * shared managers before the popup opens. Parts are looked up by name in the popup's object tree.
 * The last test bypasses the player data and feeds the card's own setters.
 */
#include <gmock/gmock.h>

#include "assets/ResourceManager.h"
#include "core/CommonDefine.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "messages/AccountMessages.h"
#include "tackle/screens/profile/PanelPopupProfile.h"
#include "tests/tackle/ScreenFixture.h"
#include "views/profile/UIProfileSlot.h"

namespace {

struct ProfilePopupTest : ScreenFixture {
    PanelPopupProfile& OpenProfile() { return Open<PanelPopupProfile>(); }
    // Asks for the whole hierarchy, so a part that is itself on but sits under a switched-off
    // parent counts as hidden.
    static bool IsShown(PanelPopupProfile& popup, std::string_view name) {
        return popup.Object().Find(name)->ActiveInHierarchy();
    }
    static std::string TextOf(PanelPopupProfile& popup, std::string_view name) {
        return popup.Object().Find(name)->GetComponent<Label>()->Text();
    }
    // The info record is handed in as a whole, so the id and the coins are read from the account
    // first and carried over beside the new level and experience.
    static void SetPlayer(int level, int exp) {
        AccountManager& account = AccountManager::Instance();
        account.SetPlayerInfo(
            {.PID = account.PID(), .CountryCode = "US", .Level = level, .Exp = exp, .Coin = account.Coin()});
    }
};

TEST_F(ProfilePopupTest, OpensOnTheLicenceTabAndTheAchievementTabOnlySaysItIsComing) {
    PanelPopupProfile& popup = OpenProfile();
    EXPECT_TRUE(IsShown(popup, "m_UILicenseTabSlot"));
    EXPECT_FALSE(IsShown(popup, "m_UIProfileInfoTabSlot"));

    TapOn(*popup.Object().Find("m_TabInfo"));
    EXPECT_TRUE(IsShown(popup, "m_UIProfileInfoTabSlot"));
    EXPECT_FALSE(IsShown(popup, "m_UILicenseTabSlot"));
    const std::string pid = std::to_string(AccountManager::Instance().PID());
    EXPECT_EQ(TextOf(popup, "lbGameID"), "Game ID: " + pid);
    // A guest without a provider's name goes by the id.
    EXPECT_EQ(TextOf(popup, "lbProfileName"), pid);
    EXPECT_TRUE(IsShown(popup, "goUnSecuredGroup"));
    EXPECT_FALSE(IsShown(popup, "goSecuredGroup"));
    EXPECT_THAT(Faults(popup.Object()), testing::IsEmpty());
    Shoot("PanelPopupProfile_Info");

    TapOn(*popup.Object().Find("m_TabAchievement"));
    // The tab becomes the current one although its content is locked, so the info slot stays on
    // screen behind the notice.
    EXPECT_EQ(popup.CurrentTab(), PanelPopupProfile::eProfileTab::Achievement);
    EXPECT_TRUE(IsShown(popup, "m_UIProfileInfoTabSlot"));
    // The locked tab says why nothing opens.
    const Ref<UIPopupPanel> comingSoon = PanelRegistry::Instance().Get<UIPopupPanel>("PanelPopupComingSoon");
    ASSERT_TRUE(comingSoon->ActiveSelf());
    EXPECT_THAT(Faults(comingSoon->Object()), testing::IsEmpty());
    Shoot("PanelPopupProfile_Feats");
    TapOn(*comingSoon->Object().Find("btnOk"));
    EXPECT_FALSE(comingSoon->ActiveSelf());

    popup.OutNow();
    Wait(0.5f);
    OpenProfile();
    // The popup was closed on the achievement tab, so this shows that opening starts again at the
    // licence tab and not at the last one used.
    EXPECT_EQ(popup.CurrentTab(), PanelPopupProfile::eProfileTab::License);
    EXPECT_TRUE(IsShown(popup, "m_UILicenseTabSlot"));
}

TEST_F(ProfilePopupTest, TheCardCountsExperienceFromTheFirstLevelAndIsFullAtTheTop) {
    CReferenceManager::Instance().RegistRefPlayerLevel({{.Level = 1, .RequireExp = 0},
                                                        {.Level = 2, .RequireExp = 100},
                                                        {.Level = 3, .RequireExp = 150},
                                                        {.Level = 4, .RequireExp = 200}});
    struct Case {
        int level, exp;
        float gauge;
        std::string shown;
    };
    // RequireExp is what it takes to reach a level from the one before. At level 3 with 40 the
    // total is 0 + 100 + 150 + 40 = 290 of 450, and the gauge is 40 / 200 = 0.2. Level 4 has no
    // row after it, so the gauge is full while the text runs past the sum: 450 + 10 = 460.
    for (const Case& each : {Case{3, 40, 0.2f, "290/450"}, Case{4, 10, 1.f, "460/450"}}) {
        SetPlayer(each.level, each.exp);
        PanelPopupProfile& popup = OpenProfile();
        TapOn(*popup.Object().Find("m_TabInfo"));
        EXPECT_FLOAT_EQ(popup.Object().Find("spExpGauge")->GetComponent<Sprite>()->FillAmount(), each.gauge);
        EXPECT_EQ(TextOf(popup, "lbExp"), each.shown);
        EXPECT_EQ(TextOf(popup, "lbLevel"), "Lv " + std::to_string(each.level));
        popup.OutNow();
        Wait(0.5f);
    }
}

TEST_F(ProfilePopupTest, TheCardNamesThePlayerAndFindsTheFlagOfATidiedCode) {
    PanelPopupProfile& popup = OpenProfile();
    UIProfileSlot& card = *popup.Object().GetComponentsInChildren<UIProfileSlot>().at(0);
    const int64_t own = AccountManager::Instance().PID();
    const Ref<Label> name = popup.Object().Find("lbProfileName")->GetComponent<Label>();
    struct Case {
        std::string name;
        int64_t pid;
        bool inBattle;
        std::string shown;
    };
    const Case cases[] = {
        {"", 77, false, "77"},
        {"", own, true, std::to_string(own)},  // outside a battle the own id stays
        {std::to_string(own), own, true, "Me"},
        {std::to_string(own), own, false, std::to_string(own)},
        {"Rosa", own, true, "Rosa"},
    };
    // "Me" needs both the battle flag and a name equal to the own id; an empty name falls back to
    // the id that was passed.
    for (const Case& each : cases) {
        card.SetProfileName(each.name, each.pid, each.inBattle);
        EXPECT_EQ(name->Text(), each.shown) << each.name << " " << each.pid;
    }

    const Ref<TextureWidget> flag = popup.Object().Find("txtCountry")->GetComponent<TextureWidget>();
    card.SetCountry("kr");
    const auto korea = flag->GetTexture();
    // Two missing textures would compare equal, so the flag has to be present before the next
    // check can rest on it.
    ASSERT_TRUE(korea);
    // Outer spaces and letter case must not matter: the same texture has to come back.
    card.SetCountry(" KR ");
    EXPECT_EQ(flag->GetTexture(), korea);
    // Every rival's country has a flag of its own, and one without shows the neutral flag rather than a blank frame.
    const auto neutral = ResourceManager::LoadTexture(CommonDefine::DefaultFlagPath);
    ASSERT_TRUE(neutral);
    for (const char* country : {"us", "de", "br", "jp", "fr", "gb", "ca"}) {
        card.SetCountry(country);
        EXPECT_TRUE(flag->GetTexture()) << country;
        EXPECT_NE(flag->GetTexture(), korea) << country;
        EXPECT_NE(flag->GetTexture(), neutral) << country;
    }
    for (const char* country : {"zz", ""}) {
        card.SetCountry(country);
        EXPECT_EQ(flag->GetTexture(), neutral) << country;
    }
}

}  // namespace
