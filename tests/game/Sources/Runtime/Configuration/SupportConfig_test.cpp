/*
 * These tests check the support mail and the links that SupportConfig hands to the application's
 * URL opener. The fixture installs an opener that only records addresses, so the tests compare
 * exact strings and no mail program or browser starts. Fixed facts about the app and the device
 * make the mail body predictable. Further tests cover reading the values from JSON, the built-in
 * values and the text for a time zone.
 */
#include "game/Sources/Runtime/Configuration/SupportConfig.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/App/Application.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime::Testing {
namespace {

struct RecordingUrlOpener final : Engine::IUrlOpener {
    std::vector<std::string> opened;
    void Open(const std::string& url) override { opened.push_back(url); }
};

// SupportConfig receives this function itself, not its result, so the mail's facts come from
// calling it. MailBody takes a finished record instead.
SupportMailFacts Facts() {
    SupportMailFacts facts;
    facts.Version = "1.2.3";
    facts.BuildNumber = "42";
    facts.Idfa = "00000000-0000-0000-0000-000000000000";
    facts.Idfv = "device-id";
    facts.User = "user-7";
    facts.TimeZone = "UTC+02:00";
    facts.Device = "x86_64";
    facts.Os = "Linux 6.1.0 x86_64";
    facts.ScreenWidth = 1080;
    facts.ScreenHeight = 1920;
    // The body shows this float as "320 dpi", without decimals.
    facts.Dpi = 320.0f;
    return facts;
}

const SupportConfig::Values Values{"support@example.com", "Support request", "https://example.com/privacy", "https://example.com/terms"};

struct SupportConfigTest : Engine::Testing::EngineTest {
    std::shared_ptr<RecordingUrlOpener> opener = std::make_shared<RecordingUrlOpener>();
    SupportConfig config{Values, Facts};

    // The opener member already exists when this body runs. The test keeps its own shared pointer
    // to it, so the recorded list can be read after the calls.
    SupportConfigTest() { runtime.App().SetUrlOpener(opener); }
};

TEST_F(SupportConfigTest, TheBodyHoldsTheSevenPiecesInOrder) {
    EXPECT_EQ(SupportConfig::MailBody(Facts()),
              "\n\n\n____________________\nVersion: 1.2.3 (42)\nIDFA: 00000000-0000-0000-0000-000000000000\nIDFV: device-id\n"
              "User: user-7\nTimeZone: UTC+02:00\nDevice: x86_64\nOS: Linux 6.1.0 x86_64\nScreen: 1080x1920 320 dpi\n");
}

// The mail reaches the URL opener as one mailto link, subject and body percent-encoded; no
// subject given means the default one.
TEST_F(SupportConfigTest, TheMailGoesToTheOpenerAsOneEncodedMailtoLink) {
    ASSERT_TRUE(config.SendEmailToSupport());
    ASSERT_TRUE(config.SendEmailToSupport(std::string("Rate & review")));
    ASSERT_EQ(opener->opened.size(), 2u);
    // Letters, digits, dots, hyphens and underscores stay as they are. A space becomes %20 and not
    // a plus sign, and the plus of "UTC+02:00" becomes %2B. Both mails share this body, so they
    // differ only in the subject.
    const std::string body = "body=%0A%0A%0A____________________%0AVersion%3A%201.2.3%20%2842%29%0AIDFA%3A%20"
                             "00000000-0000-0000-0000-000000000000%0AIDFV%3A%20device-id%0AUser%3A%20user-7%0A"
                             "TimeZone%3A%20UTC%2B02%3A00%0ADevice%3A%20x86_64%0AOS%3A%20Linux%206.1.0%20x86_64%0A"
                             "Screen%3A%201080x1920%20320%20dpi%0A";
    EXPECT_EQ(opener->opened[0], "mailto:support@example.com?subject=Support%20request&" + body);
    // The ampersand in the title has to become %26, since a bare one would end the subject and
    // start another mailto field.
    EXPECT_EQ(opener->opened[1], "mailto:support@example.com?subject=Rate%20%26%20review&" + body);
}

TEST_F(SupportConfigTest, TheLinksOpenTheirAddresses) {
    config.OpenPrivacyPolicyUrl();
    config.OpenTermsAndConditionsUrl();
    EXPECT_EQ(opener->opened, (std::vector<std::string>{"https://example.com/privacy", "https://example.com/terms"}));
}

// An address that would add a header (a second recipient) is refused by the opener.
TEST_F(SupportConfigTest, AnAddressCarryingAHeaderIsRefused) {
    // In a mailto link a question mark ends the address and starts the header fields, so this text
    // would add a bcc field. The call reports failure, and the recorder receives nothing.
    const SupportConfig bad{{"a@example.com?bcc=b@example.com", "", "", ""}, Facts};
    EXPECT_FALSE(bad.SendEmailToSupport());
    EXPECT_TRUE(opener->opened.empty());
}

TEST(SupportConfigValues, TheResourceIsReadByItsFieldNames) {
    const std::optional<SupportConfig::Values> read = SupportConfig::ParseValues(
        R"({"m_supportEmail": "s@example.com", "m_defaultEmailTitle": "Hi", "m_privacyPolicyUrl": "https://p", "m_termsAndConditionsUrl": 5})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->SupportEmail, "s@example.com");
    EXPECT_EQ(read->DefaultEmailTitle, "Hi");
    EXPECT_EQ(read->PrivacyPolicyUrl, "https://p");
    EXPECT_EQ(read->TermsAndConditionsUrl, "") << "a field of another type reads as empty";
    // Text that isn't a complete JSON object gives no values at all, unlike a single field of the
    // wrong type, which empties only itself.
    for (const char* text : {"", "[1]", "{", "\"text\""}) EXPECT_FALSE(SupportConfig::ParseValues(text)) << text;
}

TEST_F(SupportConfigTest, TheBuiltInResourceHasAnAddressAndBothLinks) {
    const SupportConfig::Values values = SupportConfig::LoadValues();
    EXPECT_FALSE(values.SupportEmail.empty());
    EXPECT_EQ(values.PrivacyPolicyUrl.rfind("https://", 0), 0u);
    EXPECT_EQ(values.TermsAndConditionsUrl.rfind("https://", 0), 0u);
}

TEST(SupportConfigValues, TheTimeZoneReadsAsAnOffsetFromUtc) {
    // Offsets are signed minutes: -330 is 5 hours and 30 minutes behind UTC and gives "UTC-05:30",
    // and 345 is 5 * 60 + 45. Zero takes the plus sign.
    const std::vector<std::pair<int, std::string>> cases{{0, "UTC+00:00"}, {120, "UTC+02:00"}, {-330, "UTC-05:30"}, {345, "UTC+05:45"}};
    for (const auto& [minutes, text] : cases) EXPECT_EQ(SupportConfig::TimeZoneText(minutes), text) << minutes;
}

} // namespace
} // namespace Client::Runtime::Testing
