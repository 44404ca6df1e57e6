/*
 * Checks the JSON that request builders produce by sending it to a fake service and reading back
 * the recorded body. The fixture starts the service, points the HTTP client at it and fixes the
 * locale, device id and offset, so bodies can be compared as exact text. Creators read the user
 * and locale afresh on each Create, and the chest builder gives up its collected chests when a
 * request is built. The last tests cover the text forms of the UTC offset and the platform, which
 * need no server.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Device/Device.h"
#include "packages/liveops/LiveOps/LiveOpsVersion.h"
#include "packages/liveops/Network/Builders/BaseRequestBuilder.h"
#include "packages/liveops/Network/Builders/LiveOpsRequestCreator.h"
#include "packages/liveops/Network/Builders/OpenChestRequestBuilder.h"
#include "packages/liveops/Network/EngineHttpClient.h"
#include "packages/liveops/Network/Requests/LiveOpsPlatformProvider.h"
#include "packages/liveops/Network/Requests/UtcOffset.h"
#include "tests/packages/liveops/LiveOpsTest.h"
#include "tests/packages/liveops/WithFakeService.h"
#include "tools/fakes/liveops/FakeLiveOpsServer.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using Json = Engine::Json;

struct FixedIdentifier final : IDeviceUniqueIdentifier {
    std::string GetDeviceUniqueIdentifier() override { return "device-7"; }
};

// The builders and creators as the client registers them, sending to the fake service.
struct RequestBodyTest : WithFakeService, LiveOpsTest {
    RequestBodyTest() {
        facts.locale = "en-US";
        fake.Start();
        // The address is known only after Start, which runs after the members are initialised;
        // http is therefore built without a URL and gets it here.
        http->SetUrl(fake.BaseUrl());
        user->SetInstallId("install-1");
    }

    template <typename T>
    int Send(const std::string& path, const T& body) {
        const auto answer = Run(http->SendAsync<T, Json, ErrorResponse>(path, HttpMethod::Post, body));
        return answer.HttpStatusCode;
    }
    // Needs at least one earlier Send, since back() on an empty list is undefined.
    Json LastBody() { return Json::parse(fake.Http().Requests().back().body); }

    Engine::ScopedDeviceFacts facts;
    std::shared_ptr<EngineHttpClient> http = std::make_shared<EngineHttpClient>(std::nullopt, logger);
    std::shared_ptr<LiveOpsUser> user = std::make_shared<LiveOpsUser>(logger);
    std::shared_ptr<LiveOpsRequestBuilder> builder = std::make_shared<LiveOpsRequestBuilder>(
        user, std::optional<std::string>("app-1"), std::string(LiveOpsVersion), std::make_shared<FixedIdentifier>(),
        "05:30:00", std::make_shared<LiveOpsPlatformProvider>());
    std::shared_ptr<OpenChestRequestBuilder> chests = std::make_shared<OpenChestRequestBuilder>();
    // Declared after the builders, because both creators are initialised from them.
    LiveOpsRequestCreator creator{builder};
    OpenChestRequestCreator chestCreator{builder, chests};
};

TEST_F(RequestBodyTest, AFreshUsersBodyHasTheElevenKeysInOrderAndTheServiceTakesIt) {
    EXPECT_EQ(Send("/api/v2/events/current", creator.Create()), 200);
    const Json expected = Json::parse(R"({"app_id":"app-1","install_id":"install-1","account_id":"",
        "app_version":")" + Engine::Device::ApplicationVersion() + R"(","platform":"android","sdk_version":"3.8.0-rc.4",
        "attributes":[],"triggers":null,"language_code":"en-US","utc_offset":"05:30:00","idfv":"device-7"})");
    // Compares the dumped text instead of the JSON values, so a change in key order fails the test
    // too.
    EXPECT_EQ(Engine::DumpJson(LastBody()), Engine::DumpJson(expected));
}

TEST_F(RequestBodyTest, AttributesGoOutInTheOrderSetAndEachAttemptIsFresh) {
    user->SetAttribute("session_count", 5);
    user->SetAttribute("current_level", 12);
    user->SetAttribute("coins_balance", 300);
    user->SetAttribute("session_count", 6); // replaced in place
    EXPECT_EQ(Send("/api/v2/events/current", creator.Create()), 200);
    // Setting session_count again changed its value to 6 but left it in first place; removing and
    // re-adding it would have moved it behind coins_balance.
    EXPECT_EQ(LastBody()["attributes"], Json::parse(R"([{"key":"session_count","arguments":{"value":6}},
        {"key":"current_level","arguments":{"value":12}},{"key":"coins_balance","arguments":{"value":300}}])"));

    // Changed after a request was already built, to show that the next Create picks up the current
    // locale and user id rather than remembered ones.
    facts.locale = "pt-BR";
    user->SetUserId("account-9");
    const LiveOpsRequest next = creator.Create();
    EXPECT_EQ(next.LanguageCode, "pt-BR");
    EXPECT_EQ(next.UserId, "account-9");
}

TEST_F(RequestBodyTest, ChestsGoNewestFirstAndTheStackIsEmptiedByTheBuild) {
    chests->AddChestRequest({"chest-A", 1700000000000ULL});
    // This is 2^64 - 1, the largest unsigned 64-bit value. It would not survive a detour through a
    // signed integer or a double.
    chests->AddChestRequest({"chest-B", 18446744073709551615ULL});
    EXPECT_EQ(chests->ChestRequestModels().front().ChestJwt, "chest-B");
    EXPECT_EQ(Send("/api/v2/events/open_chests", chestCreator.Create()), 200);
    const Json body = LastBody();
    EXPECT_EQ(body["chests"], Json::parse(R"([{"chest_jwt":"chest-B","earned_at":18446744073709551615},
        {"chest_jwt":"chest-A","earned_at":1700000000000}])"));
    // In a sorted object account_id would come first, so app_id at the front shows that the keys
    // keep the order they were written in.
    EXPECT_EQ(body.begin().key(), "app_id");
    EXPECT_TRUE(chests->ChestRequestModels().empty());

    // The first build took both chests, so the second request carries an empty array and doesn't
    // send them again.
    EXPECT_EQ(Send("/api/v2/events/open_chests", chestCreator.Create()), 200);
    EXPECT_EQ(LastBody()["chests"], Json::array());
}

TEST_F(RequestBodyTest, WithoutAGameServerConfigurationTheAppIdIsNull) {
    LiveOpsRequestBuilder noConfig(user, std::nullopt, std::string(LiveOpsVersion), std::make_shared<FixedIdentifier>(),
                                   "00:00:00", std::make_shared<LiveOpsPlatformProvider>());
    LiveOpsRequest request;
    // Fills a request directly, without a creator or the fake service.
    noConfig.Build(request);
    EXPECT_TRUE(Json(request)["app_id"].is_null());
}

// 330 minutes are 5 * 60 + 30, which gives 05:30:00 with no plus sign. Negative offsets get a
// leading minus, and zero has no sign.
TEST(UtcOffsetText, IsSignedHoursMinutesSeconds) {
    const struct {
        Engine::TimeSpan offset;
        const char* text;
    } cases[] = {
        {Engine::TimeSpan::FromMinutes(330), "05:30:00"},
        {Engine::TimeSpan::FromHours(-5), "-05:00:00"},
        {Engine::TimeSpan(), "00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(UtcOffset::Text(c.offset), c.text);
}

TEST(PlatformText, IsWrittenLowerCaseAndReadStrictly) {
    EXPECT_EQ(Json(Platform::Ios), "ios");
    EXPECT_EQ(Json("other").get<Platform>(), Platform::Other);
    // Unlike an unknown creative type, which reads as None, an unknown platform is an error, and
    // so is a value that isn't a string.
    EXPECT_THROW((void)Json("windows").get<Platform>(), Engine::FormatError);
    EXPECT_THROW((void)Json(1).get<Platform>(), Engine::FormatError);
    EXPECT_EQ(LiveOpsPlatformProvider().GetPlatform(), Platform::Android);
    EXPECT_EQ(LiveOpsPlatformProvider(Platform::Ios).GetPlatform(), Platform::Ios);
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
