/*
 * Drives real popups through the managers that open them, then reads the outcome back from the
 * scene. A test acts on a singleton such as the shop or the storage watch, waits for the popup to
 * react, finds a named object inside it and compares its label or switch with the localised text
 * or the setting. The notice popup is one shared object, so tests close it between cases to tell a
 * new notice from one left open.
 */
#include "base/files/StorageWatch.h"
#include "core/localisation/Localization.h"
#include "lobby/settings/PanelPopupSetting.h"
#include "lobby/title/PanelPopupCommon.h"
#include "protocol/news/PlayerNews.h"
#include "protocol/platform/GDPRManager.h"
#include "shop/ShopManager.h"
#include "tests/tackle/ScreenFixture.h"

namespace {

struct Wiring : ScreenFixture {
    Ref<SceneObject> Find(const UIPopupPanel& panel, std::string_view name) { return panel.Object().Find(name); }
};

TEST_F(Wiring, AShortBalanceShowsItsNoticeAndSendsNothing) {
    const auto notice = PanelRegistry::Instance().Get<PanelPopupCommon>();
    const int64_t coins = AccountManager::Instance().Coin();
    CRefShopProduct product;
    product.ID = 1;
    product.CostType = static_cast<uint8_t>(ECostType::COIN);
    // One coin more than the player owns is the smallest possible shortfall: a balance of 500
    // gives a price of 501. The balance must stay below the largest int32_t, or the cast price
    // would no longer exceed it.
    product.CostAmount = static_cast<int32_t>(coins + 1);
    ShopManager::Instance().BuyProduct(product);
    Wait(1);
    ASSERT_TRUE(notice->ActiveSelf());
    const std::string text = Find(*notice, "m_NoticeLabel")->GetComponent<Label>()->Text();
    EXPECT_EQ(text, Localize("TempShop_Title_Coin"));
    // The equality above would also hold if Localize handed back the key of a missing term, so the
    // key itself is ruled out here.
    EXPECT_NE(text, "TempShop_Title_Coin");
    // The notice takes its texts as it opens, so each language is shown from the start.
    for (const auto& [language, suffix] : {std::pair{"English", "en"}, {"Korean", "ko"}}) {
        Localization::Instance().SetCurrentLanguage(language);
        ShopManager::Instance().BuyProduct(product);
        Wait(0.5f);
        Save(std::string("ShortOfCoins-") + suffix);
    }
    Localization::Instance().SetCurrentLanguage("English");
    EXPECT_FALSE(UIPopupPanelManager::IsActiveInputDefence()) << "no purchase was sent";
    EXPECT_EQ(AccountManager::Instance().Coin(), coins);
}

// A refusal reads as its code's words; only a code that no term names shows the term's name.
TEST_F(Wiring, ARefusalReadsAsItsCodesWords) {
    const auto notice = PanelRegistry::Instance().Get<PanelPopupCommon>();
    const auto text = [&] { return Find(*notice, "m_NoticeLabel")->GetComponent<Label>()->Text(); };
    constexpr int kGone = static_cast<int>(EErrorCode::EVENT_NOT_FOUND_REWARD), kUnknown = 27;
    for (const auto& [code, shown] : {std::pair{kGone, Localize("Error_2203")}, {kUnknown, std::string("Error_27")}}) {
        UIPopupPanelManager::Instance().SetNoticeError(code);
        Wait(0.5f);
        ASSERT_TRUE(notice->ActiveSelf());
        EXPECT_EQ(text(), shown) << code;
        // Closing the notice makes the next pass prove that its own code opened it again.
        notice->OutNow();
    }
    EXPECT_NE(Localize("Error_2203"), "Error_2203");
    for (const auto& [language, suffix] : {std::pair{"English", "en"}, {"Korean", "ko"}}) {
        Localization::Instance().SetCurrentLanguage(language);
        UIPopupPanelManager::Instance().SetNoticeError(kGone);
        Wait(0.5f);
        Save(std::string("RewardGone-") + suffix);
        notice->OutNow();
    }
    Localization::Instance().SetCurrentLanguage("English");
}

TEST_F(Wiring, AConsentChangeReachesTheOpenSettings) {
    PanelPopupSetting& settings = Open<PanelPopupSetting>();
    const auto isLit = [&] { return Find(settings, "OptionTargetAds")->Find("Switch/On/Lit")->ActiveSelf(); };
    // On, off and on again forces a change in both directions, whatever the switch showed when the
    // popup opened.
    for (const bool allow : {true, false, true}) {
        GDPRManager::Instance().ResetGDPR(true, allow, false, false, true);
        PlayerNews::Instance().OnChangeGDPRDelegateEvent();
        EXPECT_EQ(isLit(), allow);
    }
    settings.OutNow();
    // The last pass left the switch lit, so this withdrawn consent would darken it if the closed
    // popup still followed the event.
    GDPRManager::Instance().ResetGDPR(true, false, false, false, true);
    PlayerNews::Instance().OnChangeGDPRDelegateEvent();
    EXPECT_TRUE(isLit()) << "a closed popup reads the switches when it opens";
}

TEST_F(Wiring, AFailedSaveIsToldOnceAndDisplacesNoOtherNotice) {
    const auto notice = PanelRegistry::Instance().Get<PanelPopupCommon>();
    const auto text = [&] { return Find(*notice, "m_NoticeLabel")->GetComponent<Label>()->Text(); };
    StorageWatch& watch = StorageWatch::Instance();
    const std::filesystem::path file = "preferences.json";
    watch.Note(file, std::make_error_code(std::errc::no_space_on_device));
    Wait(1);
    ASSERT_TRUE(notice->ActiveSelf());
    EXPECT_EQ(text(), Localize("Storage_Full"));
    EXPECT_NE(text(), "Storage_Full");
    notice->OutNow();
    watch.Note(file, std::make_error_code(std::errc::no_space_on_device));
    Wait(1);
    EXPECT_FALSE(notice->ActiveSelf()) << "told once";

    // Once the file could be written again, the next failure is told, but not over a notice that is up.
    watch.Note(file, {});
    UIPopupPanelManager::Instance().SetNoticeError(1);
    Wait(1);
    watch.Note(file, std::make_error_code(std::errc::read_only_file_system));
    EXPECT_EQ(text(), Localize("Error_1"));
    notice->OutNow();
    // The failure held back behind Error_1 does not count as told, so the same report shows its
    // notice once the other one is closed.
    watch.Note(file, std::make_error_code(std::errc::read_only_file_system));
    Wait(1);
    EXPECT_EQ(text(), Localize("Storage_Unwritable"));

    for (const auto& [language, suffix] : {std::pair{"English", "en"}, {"Korean", "ko"}}) {
        Localization::Instance().SetCurrentLanguage(language);
        // A fresh notice needs both steps: closing takes down the one still up, and the empty
        // error code, which means success, ends the told-once state for the file. Otherwise the
        // Korean pass could keep the English text.
        notice->OutNow();
        watch.Note(file, {});
        watch.Note(file, std::make_error_code(std::errc::no_space_on_device));
        Wait(0.5f);
        Save(std::string("StorageFull-") + suffix);
    }
    Localization::Instance().SetCurrentLanguage("English");
}

}  // namespace
