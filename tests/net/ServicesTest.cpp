/*
 * Checks the helpers around the online services: ciphers that take their keys from the settings,
 * conversions of time and store type, and JSON that must come back as the same text.
 */
#include "messages/EventMessages.h"
#include "messages/TackleMessages.h"
#include "net/services/JsonConvert.h"
#include "net/services/ServiceCiphers.h"
#include "net/services/ServiceCodes.h"
#include "net/services/TimeUtility.h"
#include "tests/net/Helpers.h"

using namespace VornCommon;

namespace {

TEST(Services, CiphersNeedTheirKeys) {
    Settings settings = Settings::FromFile("content/settings.json");
    // Without its key the constructor itself fails, and the message names the missing setting.
    EXPECT_THAT(FailureOf([&] { TS_APIEncryptor{settings}; }), testing::HasSubstr("services.xtsKey"));
    settings.Override("services.xtsKey", "ab");
    settings.Override("services.aesKey", "0123456789012345");
    settings.Override("services.aesVector", "abcdefghijklmnop");
    EXPECT_EQ(TS_APIEncryptor(settings).Encrypt("abb"), "AAAD");
    // One class decrypts what the other encrypted, so the two must keep using the same key and
    // vector.
    EXPECT_EQ(PushEncryptor(settings).Decrypt(VersionEncryptor(settings).Encrypt("hé")), "hé");
}

TEST(Services, Conversions) {
    const SteppedClock clock;
    EXPECT_EQ(TimeUtility::ToDateTime(TimeUtility::CurrentUtcTime(clock)), clock.UtcNow());
    EXPECT_EQ(ConverteStoreType::ToString(eStoreType{6}), "unknown");
}

TEST(Services, JsonRoundTrips) {
    // The unnamed parameter only tells the lambda its type.
    const auto again = []<class T>(T, const std::string& text) {
        EXPECT_EQ(JsonConvert::Serialize(JsonConvert::Deserialize<T>(text)), text);
    };
    // The null entry and the order of "3" before "1" must both survive.
    again(RecordList<CPlayerLicenseAddOnInfo>{},
          R"([null,{"LicenseID":1,"Slot":2,"TargetType":1,"TargetID":4,"DictEffect":{"3":9,"1":8}}])");
    again(std::pair<std::string, std::optional<DateTime>>{}, R"({"Key":"a","Value":"2026-01-02T03:04:05.0000006"})");
}

}  // namespace
