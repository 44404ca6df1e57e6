/*
 * Drives the static ZendeskManager against a recording SDK, and checks the field table parser, the
 * default data provider and the default analytics delegate directly. Opening support or the help
 * center makes the manager ask RecordingSdk for an instance, which stays silent until the test
 * announces a status through the handler it stored. The manager then passes on credentials and
 * custom fields and opens the requested screen, and the instance records each of these calls.
 * Raising Closed on an instance ends the session. The fixture holds every instance in creation
 * order, so a test can still inspect one that the manager has dropped.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/supportdesk/Zendesk/BaseZendeskDataProvider.h"
#include "packages/supportdesk/Zendesk/CustomFieldsTable.h"
#include "packages/supportdesk/Zendesk/ZendeskDefaultAnalyticsDelegate.h"
#include "packages/supportdesk/Zendesk/ZendeskManager.h"
#include "tests/packages/platform/PlatformTest.h"

namespace SolVendar::Zendesk {
namespace {

// An SDK instance that records what it is asked; its status is announced when the test says.
struct RecordingInstance final : ISupportDeskInstance {
    // Only stores the handler, so a test can look at the manager between the open call and the
    // status. A later registration would replace this one.
    void OnInitializationStatus(std::function<void(ZendeskInitializationStatus)> handler) override { announce = std::move(handler); }
    bool IsUserAuthenticatedBefore() const override { return authenticatedBefore; }
    void DeleteUserInfo() override { ++deletes; }
    void SetUserCredentials(const std::string& email, const std::string& name) override { credentials = {email, name}; }
    void SetCustomFields(std::map<std::int64_t, std::string> values) override { fields = std::move(values); }
    void OpenNewRequest(const std::string& tags) override {
        opened.push_back("request:" + tags);
        // Raised inside the call, so listeners run before OpenNewRequest returns to the manager.
        SupportOpened.Invoke();
    }
    std::optional<std::string> CustomFieldsTable() const override { return table; }
    void OpenHelpCenter() override { opened.push_back("help"); }
    void FitIntoSafeArea() override {}
    void Destroy() override { destroyed = true; }

    std::function<void(ZendeskInitializationStatus)> announce;
    bool authenticatedBefore = false;
    std::optional<std::string> table;
    int deletes = 0;
    // Stays empty until SetUserCredentials is called, which tells "never set" apart from "set to
    // empty strings".
    std::optional<std::pair<std::string, std::string>> credentials;
    std::map<std::int64_t, std::string> fields;
    std::vector<std::string> opened;
    bool destroyed = false;
};

// The table and the authenticated flag are copied into an instance when it is made, so a test must
// change them before the open call. Changing them later affects only the next instance.
struct RecordingSdk final : ISupportDeskSdk {
    std::optional<Engine::Json> LoadTemplate(std::string_view name) override {
        // Counted before the check, so a load that finds no template counts too.
        ++templateLoads;
        if (!hasTemplate) return std::nullopt;
        return Engine::Json{{"name", std::string(name)}};
    }
    std::shared_ptr<ISupportDeskInstance> Instantiate(const Engine::Json&) override {
        auto instance = std::make_shared<RecordingInstance>();
        instance->table = table;
        instance->authenticatedBefore = authenticatedBefore;
        instances.push_back(instance);
        return instance;
    }
    bool hasTemplate = true;
    bool authenticatedBefore = false;
    std::optional<std::string> table = std::string("User,11\nDevice,13\n");
    int templateLoads = 0;
    std::vector<std::shared_ptr<RecordingInstance>> instances;
};

struct FixedProvider final : IZendeskDataProvider {
    ZendeskFields GetFields() override { return fields; }
    UserCredentials GetUserCredentials() override { return credentials; }
    ZendeskFields fields{{"User", "u-1"}, {"Device", "box"}, {"Subject", "s"}};
    UserCredentials credentials;
};

// The manager's state is static and would leak from one test into the next, so it is reset on both
// sides of each test, first of all before the fakes are installed.
struct ZendeskManagerTest : SolVendar::Testing::RuntimeTest {
    ZendeskManagerTest() {
        ZendeskManager::ResetForTests();
        ZendeskManager::SetSdk(sdk);
        ZendeskManager::ZendeskDataProvider() = provider;
    }
    ~ZendeskManagerTest() override { ZendeskManager::ResetForTests(); }
    // `instance` is the position in creation order: 0 for the first open, 1 for the second. The
    // frames stepped after the status let the manager's follow-up work run before the test checks
    // it. A failed ASSERT here leaves only this helper, not the calling test.
    void Announce(std::size_t instance, ZendeskInitializationStatus status = ZendeskInitializationStatus::Initialized) {
        ASSERT_LT(instance, sdk->instances.size());
        ASSERT_TRUE(sdk->instances[instance]->announce);
        sdk->instances[instance]->announce(status);
        driver.StepFor(std::chrono::milliseconds(20));
    }

    std::shared_ptr<RecordingSdk> sdk = std::make_shared<RecordingSdk>();
    std::shared_ptr<FixedProvider> provider = std::make_shared<FixedProvider>();
};

TEST_F(ZendeskManagerTest, OpenSupportHandsOverTheFieldsAndOpensTheForm) {
    ZendeskManager::OpenSupport();
    // The desk counts as open from the call itself, before any status has arrived.
    EXPECT_TRUE(ZendeskManager::IsZendeskOpen());
    Announce(0);
    const auto& instance = *sdk->instances[0];
    EXPECT_EQ(instance.opened, std::vector<std::string>{"request:"});
    // The provider also offers Subject, but the table has no row for it, so there is no id to send
    // it under.
    EXPECT_EQ(instance.fields, (std::map<std::int64_t, std::string>{{11, "u-1"}, {13, "box"}}));
    EXPECT_FALSE(instance.credentials) << "the provider has none";
    // Stands for the user closing the desk. The manager must destroy the instance and let go of
    // it, and the next open then makes a new one.
    sdk->instances[0]->Closed.Invoke();
    EXPECT_TRUE(instance.destroyed);
    EXPECT_FALSE(ZendeskManager::IsZendeskOpen());
    EXPECT_EQ(ZendeskManager::Instance(), nullptr);
    ZendeskManager::OpenHelpCenter();
    Announce(1);
    EXPECT_EQ(sdk->instances[1]->opened, std::vector<std::string>{"help"});
    EXPECT_EQ(sdk->templateLoads, 1) << "the template is loaded once";
}

TEST_F(ZendeskManagerTest, CredentialsGoOnlyWhenCompleteAndNoUserWasAuthenticated) {
    // In order: complete credentials, the same with a user already authenticated, an empty e-mail
    // that counts as missing, and an absent name. Only the first may reach the instance.
    const struct {
        std::optional<std::string> email, name;
        bool before;
        bool set;
    } cases[] = {{"a@b.c", "Ann", false, true}, {"a@b.c", "Ann", true, false}, {"", "Ann", false, false}, {"a@b.c", std::nullopt, false, false}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // This aggregate takes the name first, while SetUserCredentials takes the e-mail first.
        // Both are strings, so a swap would compile, and the pair compared after the loop catches
        // it.
        provider->credentials = {cases[i].name, cases[i].email};
        sdk->authenticatedBefore = cases[i].before;
        ZendeskManager::OpenSupport();
        Announce(i);
        EXPECT_EQ(sdk->instances[i]->credentials.has_value(), cases[i].set);
        // Ends this round's session before the next open. Each round makes exactly one instance,
        // which is why `i` indexes both the cases and the instances.
        sdk->instances[i]->Closed.Invoke();
    }
    ASSERT_TRUE(sdk->instances[0]->credentials);
    EXPECT_EQ(*sdk->instances[0]->credentials, (std::pair<std::string, std::string>{"a@b.c", "Ann"})) << "e-mail first, then name";
}

TEST_F(ZendeskManagerTest, WithoutATemplateNothingIsShownAndTheDeskIsClosed) {
    sdk->hasTemplate = false;
    ZendeskManager::OpenSupport();
    // There is no instance to announce a status, so the frames are stepped directly.
    driver.StepFor(std::chrono::milliseconds(20));
    EXPECT_TRUE(sdk->instances.empty());
    EXPECT_FALSE(ZendeskManager::IsZendeskOpen());
    EXPECT_TRUE(log->Contains("[SVD][Zendesk] Failed to load"));
}

TEST_F(ZendeskManagerTest, AFailedStatusIsLoggedAndTheScreensOpenAnyway) {
    ZendeskManager::OpenSupport();
    Announce(0, ZendeskInitializationStatus::Failed);
    EXPECT_TRUE(log->Contains("[SVD][Zendesk] Failed to initialize zendesk. Current status is Failed"));
    EXPECT_EQ(sdk->instances[0]->opened, std::vector<std::string>{"request:"});
}

TEST_F(ZendeskManagerTest, ASecondOpenReplacesTheFirstWhichEndsQuietly) {
    ZendeskManager::OpenSupport();
    ZendeskManager::OpenHelpCenter();
    ASSERT_EQ(sdk->instances.size(), 2u);
    EXPECT_TRUE(sdk->instances[0]->destroyed);
    EXPECT_TRUE(ZendeskManager::IsZendeskOpen());
    // The replaced instance still holds its handler, so a late status can reach the manager and
    // must have no effect.
    Announce(0);
    Announce(1);
    EXPECT_TRUE(sdk->instances[0]->opened.empty()) << "the replaced open neither subscribes nor opens";
    EXPECT_EQ(sdk->instances[0]->Closed.ListenerCount(), 0u);
    EXPECT_EQ(sdk->instances[1]->opened, std::vector<std::string>{"help"});
    EXPECT_EQ(ZendeskManager::Instance(), sdk->instances[1]);
}

TEST_F(ZendeskManagerTest, DeleteUserInfoNeedsALiveInstance) {
    // With no instance yet this must do nothing; the single delete counted below comes from the
    // call after OpenSupport, which works even before a status is announced.
    ZendeskManager::DeleteUserInfo();
    ZendeskManager::OpenSupport();
    ZendeskManager::DeleteUserInfo();
    EXPECT_EQ(sdk->instances[0]->deletes, 1);
}

TEST_F(ZendeskManagerTest, NoTableMeansNoFieldsAndAWarning) {
    sdk->table.reset();
    ZendeskManager::OpenSupport();
    Announce(0);
    EXPECT_TRUE(sdk->instances[0]->fields.empty());
    EXPECT_TRUE(log->Contains("[SVD][Zendesk] Can't load custom fields csv file."));
}

TEST(CustomFieldsTableTest, KeepsTheRecordsItCanUse) {
    const ZendeskFields fields{{"User", "u"}, {"Subject", "s"}, {"OS", "linux"}, {"Device", "d"}};
    const std::set<std::string> ignored{"Subject", "Title"};
    std::vector<std::string> warnings;
    // Ignored titles are passed over before their id is read, so "Title,not a number" gives no
    // warning. Empty cells are dropped, so "User,,1" yields id 1, and cells past the id are not
    // read: "Device,1,extra" fails only because User already holds 1. The first row to claim an id
    // keeps it. 9223372036854775808 is one above the largest signed 64-bit value.
    const auto parsed = CustomFieldsTable::Parse(
        "Title,not a number\n\nSubject,5\nUser,,1\nNope,2\nNope,3\nOS\nDevice,x7\nDevice,1,extra\nOS,1\nOS,9223372036854775808\n", fields, ignored,
        [&warnings](const std::string& line) { warnings.push_back(line); });
    EXPECT_EQ(parsed, (std::map<std::int64_t, std::string>{{1, "u"}}));
    const std::vector<std::string> expected{
        "[SVD][Zendesk] Can't find field 'Nope' in customFields dictionary'. Please check field name!",
        "[SVD][Zendesk] Can't find field 'Nope' in customFields dictionary'. Please check field name!",
        "[SVD][Zendesk] The custom field 'OS' has no id. Skipped.",
        "[SVD][Zendesk] The custom field 'Device' has no decimal 64-bit id. Skipped.",
        "[SVD][Zendesk] The custom field 'Device' repeats the id 1. Skipped.",
        "[SVD][Zendesk] The custom field 'OS' repeats the id 1. Skipped.",
        "[SVD][Zendesk] The custom field 'OS' has no decimal 64-bit id. Skipped.",
    };
    // Compares the whole list, so warnings must come in row order and a repeated unknown title
    // must warn each time.
    EXPECT_EQ(warnings, expected);
}

TEST_F(ZendeskManagerTest, TheDefaultProviderOffersNineFieldsAndNoCredentials) {
    BaseZendeskDataProvider base;
    std::vector<std::string> titles;
    for (const auto& [title, value] : base.GetFields()) titles.push_back(title);
    EXPECT_EQ(titles, (std::vector<std::string>{"User", "IDFV", "Device", "OS", "TimeZone", "IDFA", "Screen", "Region", "Version"}));
    EXPECT_FALSE(base.GetUserCredentials().UserEmail);
    EXPECT_FALSE(base.GetUserCredentials().UserName);
    const auto fields = base.GetFields();
    // Positions follow the title list above: 6 is Screen and 8 is Version.
    EXPECT_NE(fields[6].second.find(" dpi"), std::string::npos) << fields[6].second;
    EXPECT_NE(fields[8].second.find(" ("), std::string::npos) << fields[8].second;
}

TEST_F(ZendeskManagerTest, TheDefaultDelegateSendsItsThreeRows) {
    std::vector<Analytics::AnalyticsEvent> events;
    // The sink writes into `events` by reference, so the vector is declared first and outlives it.
    Analytics::ScopedAnalyticsSink sink([&](const Analytics::AnalyticsEvent& event) { events.push_back(event); });
    ZendeskDefaultAnalyticsDelegate delegate;
    delegate.LogOpenHelpCenter();
    delegate.LogOpenSupport();
    delegate.LogSendMessageToSupport();
    ASSERT_EQ(events.size(), 3u);
    for (const auto& event : events) {
        EXPECT_EQ(event.name, "Screen_Interaction");
        EXPECT_EQ(event.argumentType, "screen_element");
    }
    EXPECT_EQ(events[0].argumentValue, "FAQ");
    EXPECT_EQ(events[1].argumentValue, "support");
    EXPECT_EQ(events[2].argumentValue, "support_send");
}

} // namespace
} // namespace SolVendar::Zendesk
