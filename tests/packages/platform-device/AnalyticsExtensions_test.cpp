/*
 * Checks which events the startup logging sends, and in which order, on a first start, after an
 * update and on a later start. Each case seeds the settings, lets SDKStats count the start from
 * them, logs through the facade and reads the delivered events back from the trace. The device
 * data comes from a scripted plugin that answers without waiting, so no time has to pass before
 * the trace is read. The plugin and the advertising id are process-wide, so the fixture swaps them
 * in and restores them.
 */
#include "packages/platform/AnalyticsExtensions/AnalyticsExtensions.h"

#include <gtest/gtest.h>

#include "packages/platform/Display/Display.h"
#include "packages/platform/Plugins/NativePlugins.h"
#include "packages/platform/Settings/SettingsStoreEx.h"
#include "tests/packages/platform/Analytics/AnalyticsTestSupport.h"

namespace SolVendar::Analytics {
namespace {

// Device answers scripted as JSON texts; the referrer and the advertising id answer at once.
struct StartupPlugins final : LinuxNativePlugins {
    std::string referrer = R"({"referrer":"utm_source=x"})";
    // The part after the semicolon is the limited tracking flag: "false" leads to the event
    // NOT_LAT, "true" to LAT.
    std::string idfaReply = "0b9f6c1e-2a3d-4e5f-8a9b-0c1d2e3f4a5b;false";
    std::string GetCarrierData() override { return R"({"carrier":"Net"})"; }
    std::string GetDeviceData() override { return R"({"model":"M1"})"; }
    std::string GetDeviceInstallData() override { return R"({"package":"p"})"; }
    std::string GetPlayStoreAvailableData() override { return R"({"available":true})"; }
    std::string GetInstallSourceData() override { return R"({"installer":"store"})"; }
    void RequestReferrerInstallData(std::function<void(std::string)> onCompleted) override { onCompleted(referrer); }
    std::optional<std::string> GetCachedIDFA() override { return idfaReply; }
};

struct StartupEventsTest : Testing::FacadeTest {
    std::shared_ptr<StartupPlugins> plugins = std::make_shared<StartupPlugins>();
    // Taken by the member initializer, so before the constructor body installs the scripted
    // plugin.
    std::shared_ptr<INativePlugins> previous = INativePlugins::Current();
    StartupEventsTest() {
        INativePlugins::Set(plugins);
        IDFAHelper::ResetForTests();
    }
    ~StartupEventsTest() override {
        INativePlugins::Set(previous);
        IDFAHelper::ResetForTests();
    }
    // Gives the first event of that name, as a reference into the trace that ends when the trace
    // is cleared. A missing event throws and so fails the test.
    const Event& Find(const std::string& name) const {
        for (const Testing::Delivery& d : *trace)
            if (d.event.Name == name) return d.event;
        throw std::runtime_error("no event " + name);
    }
    // Dereferences the payload, so it is meant for events that carry one.
    static std::string PayloadText(const Event& e) { return Engine::DumpJson(ToJson(*e.Payload)); }
};

TEST_F(StartupEventsTest, FirstStartUpdateAndLaterStart) {
    struct Case {
        const char* name;
        // Fills the empty store before SDKStats reads it. The stored version and start count, set
        // against the running version, decide which kind of start the case is.
        std::function<void(Engine::ISettingsStore&)> before;
        const char* running;
        std::vector<std::string> events;
        const char* trigger;
    };
    const std::vector<Case> cases = {
        {"first start", [](Engine::ISettingsStore&) {}, "1.0",
         {"App_Start_Time_First", "App_First_Open", "NOT_LAT", "InstallSourceInfo", "GP_Init", "PackageInfo_Android",
          "GP_Install_Referrer", "CarrierInfo", "DeviceInfo"},
         "firstopen"},
        {"first start after an update",
         [](Engine::ISettingsStore& s) {
             s.SetString("SVD_AppVersion", "1.0");
             s.SetInt("SVD_Application_AppStartCount", 3);
             // With the referrer marked as logged, GP_Install_Referrer is missing from this case's
             // list although the other install events are sent again.
             SettingsStoreEx::SetBool(s, AnalyticsExtensions::InstallReferrerDataWasLoggedKey, true);
         },
         "1.1",
         {"App_Start_Time", "App_Update", "InstallSourceInfo", "GP_Init", "PackageInfo_Android", "CarrierInfo", "DeviceInfo"},
         "update"},
        {"later start",
         [](Engine::ISettingsStore& s) {
             s.SetString("SVD_AppVersion", "1.1");
             s.SetInt("SVD_Application_AppStartCount", 4);
             SettingsStoreEx::SetBool(s, AnalyticsExtensions::InstallReferrerDataWasLoggedKey, true);
         },
         "1.1", {"App_Start_Time"}, ""},
        {"later start, referrer not logged yet",
         [](Engine::ISettingsStore& s) {
             // The flag is left out here, so the referrer is still sent on a later start, alone
             // and without the other install events.
             s.SetString("SVD_AppVersion", "1.1");
             s.SetInt("SVD_Application_AppStartCount", 4);
         },
         "1.1", {"App_Start_Time", "GP_Install_Referrer"}, ""},
    };
    InitWith({Tracker("rec")});
    for (const Case& c : cases) {
        settings->DeleteAll();
        c.before(*settings);
        // Built only after the store is seeded, since Init counts this start and compares the
        // versions.
        SDKStats stats(*settings, c.running);
        stats.Init();
        trace->clear();
        AnalyticsExtensions::LogStartupEvents(analytics, stats);
        EXPECT_EQ(Names(), c.events) << c.name;
        // Holds in all four cases: the flag was either seeded or set when the referrer was logged.
        EXPECT_TRUE(AnalyticsExtensions::InstallReferrerDataWasLogged(*settings)) << c.name;
        // Only the first start and the update have more than two events, and only they carry the
        // carrier and device data. The trigger is added after the device's own fields.
        if (c.events.size() > 2) {
            EXPECT_EQ(PayloadText(Find("CarrierInfo")), std::string(R"({"carrier":"Net","trigger":")") + c.trigger + "\"}") << c.name;
            EXPECT_EQ(PayloadText(Find("DeviceInfo")), std::string(R"({"model":"M1","trigger":")") + c.trigger + "\"}") << c.name;
        }
        // The start time comes first in each list, under one name for a first start and another
        // for later ones.
        const Event& time = Find(c.events[0]);
        EXPECT_EQ(time.Payload->Size(), 3u);
        EXPECT_NE(time.Payload->Find("engine")->As<std::int64_t>(), nullptr);
    }
    settings->DeleteAll();
    // Only the old version is stored, which is enough for the update to be noticed.
    settings->SetString("SVD_AppVersion", "1.0");
    SDKStats updated(*settings, "1.1");
    updated.Init();
    trace->clear();
    AnalyticsExtensions::LogIfAppUpdated(analytics, updated);
    const Event& update = Find("App_Update");
    // The event's argument repeats the "to" entry of the payload, the version now running.
    EXPECT_EQ(update.ArgumentType, "to");
    EXPECT_EQ(update.ArgumentValue, "1.1");
    EXPECT_EQ(update.ScreenName, "App_Start");
    EXPECT_EQ(PayloadText(update), R"({"from":"1.0","to":"1.1"})");
}

TEST_F(StartupEventsTest, LimitedAdTrackingAndAnUnreadyReferrer) {
    InitWith({Tracker("rec")});
    plugins->idfaReply = "0b9f6c1e-2a3d-4e5f-8a9b-0c1d2e3f4a5b;true"; // limited: the zero id
    // An empty answer means that the referrer is not ready: no event is sent and the flag stays
    // unset.
    plugins->referrer = "";
    settings->DeleteAll(); // a first start
    SDKStats stats(*settings, "1.0");
    stats.Init();
    trace->clear();
    // The tasks are not awaited. The plugin answers within the call, so the events are in the
    // trace when it returns.
    AnalyticsExtensions::LogAdTrackingStatus(analytics, stats).Forget();
    AnalyticsExtensions::LogAndroidInstallData(analytics, stats).Forget();
    EXPECT_EQ(Names(), (std::vector<std::string>{"LAT", "InstallSourceInfo", "GP_Init", "PackageInfo_Android"}));
    EXPECT_TRUE(Find("LAT").Payload->Empty());
    EXPECT_FALSE(AnalyticsExtensions::InstallReferrerDataWasLogged(*settings)); // asked again at the next start

    // A text that cannot be parsed also sends no event and leaves the flag unset, but it writes to
    // the log. The trace and the log are emptied first so that only this call counts.
    plugins->referrer = "not json";
    trace->clear();
    log->Clear();
    AnalyticsExtensions::LogAndroidInstallData(analytics, stats).Forget();
    EXPECT_EQ(Names(), (std::vector<std::string>{"InstallSourceInfo", "GP_Init", "PackageInfo_Android"}));
    EXPECT_FALSE(AnalyticsExtensions::InstallReferrerDataWasLogged(*settings));
    EXPECT_FALSE(Lines().empty());
}

} // namespace
} // namespace SolVendar::Analytics
