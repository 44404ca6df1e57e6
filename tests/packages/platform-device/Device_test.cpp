/*
 * Checks the helpers over the native device layer: language, app set id, push token, advertising
 * id, memory, screen density, consent, dialogs and mail links. A scripted plugin is installed in
 * place of the current one; it records each call by name and hands out answers when the test says
 * so. Waiting is played out with driver.StepFor, with checks just before and just after a limit.
 * Several helpers keep their results in static state, so the fixture resets them before and after
 * each test.
 */
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Device/Device.h"
#include "engine/Render/Screen.h"
#include "engine/Storage/Resources.h"
#include "packages/platform/Display/Display.h"
#include "packages/platform/Plugins/Plugins.h"
#include "tests/packages/platform/PlatformTest.h"

namespace SolVendar::Testing {
namespace {

using namespace std::chrono_literals;
using Text = std::optional<std::string>;

// The Linux stand-in with scripted answers: late answers are kept and given by the test.
struct ScriptedPlugins : LinuxNativePlugins {
    std::string locale = "en-US";
    bool localeThrows = false;
    Memory memory;
    int sdk = 34;
    std::optional<std::string> cachedAppId;
    // Set by a request and then called by the test. Calling it before any request would throw, as
    // an empty std::function does.
    std::function<void(std::string)> appIdAnswer;
    std::function<void(std::string)> pushTokenAnswer;
    std::optional<std::string> cachedIdfa;
    std::optional<std::string> idfaReply; // none: no answer
    std::vector<std::string> installed;

    std::string GetDefaultLocale() override {
        Record("getDefaultLocale");
        if (localeThrows) throw Engine::InvalidOperationError("no such class");
        return locale;
    }
    // The comma operator records the call first and then returns the scripted value.
    Memory GetMemoryInfo() override { return Record("getMemoryInfo"), memory; }
    int GetSdkVersion() override { return Record("SDK_INT"), sdk; }
    std::optional<std::string> GetCachedSetAppId() override { return Record("getCachedSetAppId"), cachedAppId; }
    void GetSetAppId(std::function<void(std::string)> onCompleted) override {
        Record("getSetAppId");
        appIdAnswer = std::move(onCompleted);
    }
    void GetPushToken(std::function<void(std::string)> onToken) override {
        Record("getPushToken");
        pushTokenAnswer = std::move(onToken);
    }
    std::optional<std::string> GetCachedIDFA() override { return Record("getCachedIDFA"), cachedIdfa; }
    // Answers within the call or not at all; the failure callback is never used.
    void GetIDFA(std::function<void(std::string)> onSuccess, std::function<void(std::string)>) override {
        Record("getIDFA");
        if (idfaReply) onSuccess(*idfaReply);
    }
    bool CheckIfInstalled(const std::string& bundleId) override {
        Record("check");
        return std::find(installed.begin(), installed.end(), bundleId) != installed.end();
    }
};

struct DeviceLayerTest : RuntimeTest {
    std::shared_ptr<ScriptedPlugins> plugins = std::make_shared<ScriptedPlugins>();
    std::shared_ptr<INativePlugins> previous = INativePlugins::Current();
    Engine::ScopedDeviceFacts facts;
    Engine::ScopedResourceCatalogue resources;

    DeviceLayerTest() {
        INativePlugins::Set(plugins);
        Reset();
    }
    ~DeviceLayerTest() override {
        INativePlugins::Set(previous);
        Reset();
    }
    // The helpers keep ids and tokens for the whole process, so without this an answer from one
    // test would be found by the next.
    static void Reset() {
        SetAppIdPlugin::ResetForTests();
        PushTokenUtils::ResetForTests();
        IDFAHelper::ResetForTests();
        IDFAPlugin::ResetForTests();
        SVDScreen::ResetForTests();
    }
};

TEST_F(DeviceLayerTest, LanguageCodes) {
    // A script named in the code is kept whatever the system says, and the region after it is cut.
    // A Chinese code without a script takes it from the system locale: "zh-CN" on "zh-TW" becomes
    // "zh-Hant". When the system is not Chinese there is nothing to take, so "zh-CN" on "de-DE"
    // stays as it is, as do other languages.
    struct Case {
        const char* code;
        const char* system;
        const char* expected;
    } cases[] = {
        {"zh-Hans-CN", "en-US", "zh-Hans"}, {"zh-Hant-TW", "zh-CN", "zh-Hant"}, {"zh-CN", "zh-CN", "zh-Hans"},
        {"zh-CN", "zh-Hans", "zh-Hans"},    {"zh-CN", "zh-TW", "zh-Hant"},      {"zh-TW", "zh-Hant-TW", "zh-Hant"},
        {"zh-CN", "de-DE", "zh-CN"},        {"pt-BR", "zh-CN", "pt-BR"},        {"en", "en-US", "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code + std::string(" on ") + c.system);
        plugins->locale = c.code;
        facts.locale = c.system;
        EXPECT_EQ(LanguageCode::Get(), c.expected);
    }
    EXPECT_TRUE(log->Entries().empty());

    // A throwing plugin is logged and the system locale of the last row is used instead.
    plugins->localeThrows = true;
    EXPECT_EQ(LanguageCode::Get(), "en-US");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"<exception>"}));
    log->Clear();
    // With no plugin at all the fallback is the same, again with one log entry. The fixture's
    // destructor puts the previous plugin back.
    INativePlugins::Set(nullptr);
    EXPECT_EQ(LanguageCode::Get(), "en-US");
    EXPECT_EQ(log->Entries().size(), 1u);
}

TEST_F(DeviceLayerTest, AppSetIdWaitsAtMostTenSecondsAndKeepsALateAnswer) {
    // The two steps end at 9.9 and 10.1 seconds, one on each side of the limit. Running out of
    // time gives no value rather than an error.
    auto request = SetAppIdPlugin::RequestSetAppId();
    driver.StepFor(9900ms);
    EXPECT_FALSE(request.IsCompleted());
    driver.StepFor(200ms);
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_EQ(request.Result(), std::nullopt);

    // The callback must still be callable after its request has ended.
    plugins->appIdAnswer("late-id"); // at 12 s
    plugins->cachedAppId = "late-id";
    auto next = SetAppIdPlugin::RequestSetAppId();
    ASSERT_TRUE(next.IsCompleted());
    EXPECT_EQ(next.Result(), Text("late-id"));

    // With the plugin's cached value gone the next request has to ask again, which shows that the
    // helper keeps no copy of the earlier id.
    plugins->cachedAppId.reset();
    auto answered = SetAppIdPlugin::RequestSetAppId();
    driver.StepFor(1s);
    plugins->appIdAnswer("fresh");
    // The answer only stores the value; the waiting request picks it up on the next step.
    driver.Step();
    ASSERT_TRUE(answered.IsCompleted());
    EXPECT_EQ(answered.Result(), Text("fresh"));

    // An empty answer ends the wait early but counts as no id.
    auto empty = SetAppIdPlugin::RequestSetAppId();
    plugins->appIdAnswer("");
    driver.Step();
    ASSERT_TRUE(empty.IsCompleted());
    EXPECT_EQ(empty.Result(), std::nullopt);
}

TEST_F(DeviceLayerTest, PushTokenPollsOncePerSecond) {
    auto none = PushTokenUtils::GetAndroidPushToken(10);
    driver.StepFor(9900ms);
    EXPECT_FALSE(none.IsCompleted());
    driver.StepFor(200ms);
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_EQ(none.Result(), std::nullopt);

    // Zero attempts end at once, yet the plugin is still asked: the count of two below is one call
    // for each request so far.
    auto zero = PushTokenUtils::GetAndroidPushToken(0);
    ASSERT_TRUE(zero.IsCompleted());
    EXPECT_EQ(zero.Result(), std::nullopt);
    EXPECT_EQ(std::count(plugins->Calls.begin(), plugins->Calls.end(), "getPushToken"), 2);

    auto late = PushTokenUtils::GetAndroidPushToken(10);
    // The token arrives at 2.5 seconds, between two polls, and is noticed by the poll at 3
    // seconds, inside the next step that ends at 3.1.
    driver.StepFor(2500ms);
    plugins->pushTokenAnswer("token");
    driver.StepFor(600ms);
    ASSERT_TRUE(late.IsCompleted());
    EXPECT_EQ(late.Result(), Text("token"));
    // The token is now kept, so this request completes without a step.
    auto known = PushTokenUtils::GetAndroidPushToken(10);
    ASSERT_TRUE(known.IsCompleted());
    EXPECT_EQ(known.Result(), Text("token"));
}

TEST_F(DeviceLayerTest, MemoryInMebibytesAndInstallSourceOnOldSystems) {
    // 3 << 30 bytes are 3 * 1024 = 3072 MiB. 1048575 is one byte short of a MiB and is rounded
    // down to 0.
    plugins->memory = {3LL << 30, 1048575, true};
    const MemoryInfo memory = MemoryPlugin::GetMemoryInfo();
    EXPECT_EQ(memory.TotalMemoryMb(), 3072);
    EXPECT_EQ(memory.AvailableMemoryMb(), 0);
    EXPECT_TRUE(memory.IsLowMemory);

    Logger::SetLogLevel(LogLevel::Warning);
    // One below the first version that can name the install source. The recorded calls show that
    // only the version was asked for before giving up with an empty text.
    plugins->sdk = 29;
    plugins->Calls.clear();
    EXPECT_EQ(NativeAndroidData::GetInstallSourceData(), "");
    EXPECT_EQ(plugins->Calls, (std::vector<std::string>{"SDK_INT"}));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[SVDSDK][InstallData] Failed to get InstallSourceInfo. Build.VERSION < 30"}));
}

TEST_F(DeviceLayerTest, CrossPromotionChecksTheResourcesAppsInOrder) {
    Logger::SetLogLevel(LogLevel::Info);
    // Without the resource there are no apps to check, so the plugin is not called.
    EXPECT_TRUE(CrossPromoHelper::InstalledApps().empty());
    EXPECT_TRUE(plugins->Calls.empty());
    resources.Set("CrossPromoApps", R"([{"BundleId": "b.one", "UrlScheme": "one"}, {"BundleId": "b.two", "UrlScheme": "two"}])");
    plugins->installed = {"b.two"};
    EXPECT_EQ(CrossPromoHelper::InstalledApps(), (std::vector<std::string>{"b.two"}));
    // The log lines show that each app is checked, in the order of the resource, and not only up
    // to the first hit.
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           R"([SVDSDK][CrossPromo] Checking if app installed ("b.one", "one") -> False)",
                           R"([SVDSDK][CrossPromo] Checking if app installed ("b.two", "two") -> True)"}));
}

TEST_F(DeviceLayerTest, DpiPrecedence) {
    RemoteConfig::RemoteConfig config;
    config.DefaultValuesProvider = std::make_shared<RemoteConfig::DictionaryDefaultValuesProvider>(Engine::Json::object());
    Engine::Screen::SetDpi(96.0f);
    // A model missing from the built-in table falls back to the density of the engine's screen.
    // The order of precedence is remote override, then table, then screen.
    facts.model = "iPhone13,5";
    EXPECT_EQ(SVDScreen::dpi(config), 96.0f);
    facts.model = "iPhone13,1";
    EXPECT_EQ(SVDScreen::dpi(config), 476.0f);
    // An override may be a whole number or a fraction; this one and the next cover both.
    config.NewValuesFetched(Engine::Json::parse(R"({"ios_screen_dpi_overrides": {"iPhone13,1": 500}})"));
    EXPECT_EQ(SVDScreen::dpi(config), 500.0f);
    config.NewValuesFetched(Engine::Json::parse(R"({"ios_screen_dpi_overrides": {"iPhone13,1": 510.5}})"));
    EXPECT_EQ(SVDScreen::dpi(config), 510.5f);
    // The scale is relative to 160 dpi, so 510.5 gives about 3.19.
    EXPECT_EQ(DeviceDisplay::scaleFactor(config), 510.5f / 160.0f);
    // A fetch without the key removes the earlier override, and the table counts again.
    config.NewValuesFetched(Engine::Json::parse(R"({})"));
    EXPECT_EQ(SVDScreen::dpi(config), 476.0f);
    EXPECT_EQ(SVDScreen::TableDpi("iPad14,6"), 264.0f);
    // The table is matched with regard to case.
    EXPECT_EQ(SVDScreen::TableDpi("ipad14,6"), std::nullopt);
}

TEST_F(DeviceLayerTest, AdvertisingIdReplies) {
    // A reply is the id, a semicolon and the limited tracking flag, read without regard to case.
    // The id is given out only when the flag says false: "abc-id" without a flag and an empty
    // reply both give the zero id.
    struct Case {
        const char* reply;
        const char* expected;
    } cases[] = {
        {"abc-id;false", "abc-id"},
        {"abc-id;FALSE", "abc-id"},
        {"abc-id;True", IDFAPlugin::ZeroIDFA},
        {"abc-id", IDFAPlugin::ZeroIDFA},
        {"", IDFAPlugin::ZeroIDFA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // The helper keeps the first id it gets, so without the reset each later row would see the
        // result of the first.
        IDFAHelper::ResetForTests();
        plugins->idfaReply = c.reply;
        auto id = IDFAHelper::GetAsync();
        ASSERT_TRUE(id.IsCompleted()); // a filled cache ends the polls at once
        EXPECT_EQ(id.Result(), c.expected);
        EXPECT_EQ(IDFAHelper::Get(), c.expected);
    }
    plugins->Calls.clear();
    // With an id already known the plugin is not asked at all.
    auto cached = IDFAHelper::GetAsync();
    EXPECT_TRUE(plugins->Calls.empty());

    // No answer: ten polls, then the zero id; a refresh asks again and raises its event after.
    IDFAHelper::ResetForTests();
    plugins->idfaReply.reset();
    int refreshed = 0;
    auto onRefreshed = IDFAHelper::ForceRefreshed().Connect([&] { ++refreshed; });
    auto refresh = IDFAHelper::ForceRefresh();
    // Still pending at 9.9 seconds and ended at 10.1, as with the push token.
    driver.StepFor(9900ms);
    EXPECT_FALSE(refresh.IsCompleted());
    driver.StepFor(200ms);
    ASSERT_TRUE(refresh.IsCompleted());
    EXPECT_EQ(refresh.Result(), IDFAPlugin::ZeroIDFA);
    // The event is raised even though no answer came, and only once for the refresh.
    EXPECT_EQ(refreshed, 1);

    // A cached reply has the same form and is parsed in the same way. It ends the refresh without
    // a step, and the event is raised again.
    plugins->cachedIdfa = "cached-id;false";
    auto fromCache = IDFAHelper::ForceRefresh();
    ASSERT_TRUE(fromCache.IsCompleted());
    EXPECT_EQ(fromCache.Result(), "cached-id");
    EXPECT_EQ(refreshed, 2);
}

TEST_F(DeviceLayerTest, DefaultStandInsAnswerWithoutWaiting) {
    // The plain Linux plugin without a script. No step is made in this test, so each task has to
    // be complete when it is returned.
    INativePlugins::Set(std::make_shared<LinuxNativePlugins>());
    auto id = IDFAHelper::GetAsync();
    auto appSetId = SetAppIdPlugin::RequestSetAppId();
    auto referrer = NativeAndroidData::RequestInstallReferrerData();
    ASSERT_TRUE(id.IsCompleted());
    EXPECT_EQ(id.Result(), IDFAPlugin::ZeroIDFA);
    ASSERT_TRUE(appSetId.IsCompleted());
    EXPECT_EQ(appSetId.Result(), std::nullopt);
    ASSERT_TRUE(referrer.IsCompleted());
    EXPECT_EQ(referrer.Result(), "");
    EXPECT_EQ(NativeAndroidData::GetCarrierData(), "");
    EXPECT_EQ(NativeAndroidData::GetDeviceData(), "");
    EXPECT_EQ(NativeAndroidData::GetDeviceInstallData(), "");
    facts.locale = "pt-BR";
    EXPECT_EQ(LanguageCode::Get(), "pt-BR");
    // Language and memory are taken from the device facts here, so they follow the values set by
    // the test.
    facts.memory = Engine::Device::Memory{3LL << 30, 1LL << 30, false};
    EXPECT_EQ(MemoryPlugin::GetMemoryInfo().TotalMemoryMb(), 3072);
    EXPECT_GE(StartupTime::GetTimeFromStartup(), 0);
}

TEST_F(DeviceLayerTest, ConsentStatusIsStoredAndEverySetIsAnnounced) {
    DataRegulationsManager consent(*settings);
    // The status reads false both when nothing was chosen and when consent was refused; only
    // HasGDPRConsentStatus tells the two apart.
    EXPECT_FALSE(consent.HasGDPRConsentStatus());
    EXPECT_FALSE(consent.GDPRConsentStatus());
    std::vector<bool> events;
    auto onChanged = consent.GDPRConsentStatusChanged.Connect([&](bool value) { events.push_back(value); });
    consent.SetGDPRConsentStatus(false);
    // Setting the same value again is announced again, so listeners must cope with repeated
    // values.
    consent.SetGDPRConsentStatus(false);
    EXPECT_EQ(events, (std::vector<bool>{false, false}));
    EXPECT_TRUE(consent.HasGDPRConsentStatus());
    EXPECT_FALSE(consent.GDPRConsentStatus());
    consent.SetGDPRConsentStatus(true);
    EXPECT_EQ(settings->GetInt(DataRegulationsManager::GDPRConsentStatusPrefsKey), 1);
    // A second manager over the same store sees the choice, so it does not live in the first
    // object alone.
    EXPECT_TRUE(DataRegulationsManager(*settings).GDPRConsentStatus());
}

TEST_F(DeviceLayerTest, DialogsAnswerWhetherYesWasPressed) {
    auto dialogs = std::make_shared<ScriptedNativeDialogs>();
    // Keeps the dialogs open until the test closes them.
    dialogs->Manual = true;
    NativePopups::SetDialogs(dialogs);
    std::vector<bool> answers;
    auto one = NativePopups::ShowPopup("T", "M", "OK", [&](bool yes) { answers.push_back(yes); });
    auto closed = NativePopups::ShowPopup("T", "M", "Yes", "No");
    auto yes = NativePopups::ShowPopup("T", "M", "Yes", "No");
    EXPECT_FALSE(one.IsCompleted());
    // Dialogs are closed in the order they were shown. The first has only one button, so closing
    // it counts as yes; the second has a "No" button, and there the same result counts as no.
    dialogs->Close(INativeDialogs::Result::Closed);
    dialogs->Close(INativeDialogs::Result::Closed);
    dialogs->Close(INativeDialogs::Result::Yes);
    EXPECT_TRUE(one.Result());
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_FALSE(closed.Result());
    EXPECT_TRUE(yes.Result());
    ASSERT_EQ(dialogs->Shown.size(), 3u);
    EXPECT_EQ(dialogs->Shown[1].no, "No");
    // The dialogs are static and would otherwise stay in place for later tests.
    NativePopups::SetDialogs(nullptr);
}

TEST_F(DeviceLayerTest, SendEmailOpensTheLink) {
    // Keeps the links instead of opening them.
    struct Recorder : Engine::IUrlOpener {
        std::vector<std::string> urls;
        void Open(const std::string& url) override { urls.push_back(url); }
    };
    auto recorder = std::make_shared<Recorder>();
    runtime.App().SetUrlOpener(recorder);
    EXPECT_TRUE(EmailHelper::SendEmail("help@example.com", "Hi there", "Line one\nline two"));
    EXPECT_EQ(recorder->urls, (std::vector<std::string>{"mailto:help@example.com?subject=Hi%20there&body=Line%20one%0Aline%20two"}));
}

// Needs no fixture, as these functions only build text. Empty parts are left out, and the question
// mark goes before the first part that is present, be it subject or body. A plus and an ampersand
// are escaped so that they cannot be read as part of the link's own syntax.
TEST(EmailHelperTest, MailtoLinks) {
    EXPECT_EQ(EmailHelper::MailtoLink("a@b.c", "Hi there", ""), "mailto:a@b.c?subject=Hi%20there");
    EXPECT_EQ(EmailHelper::MailtoLink("a@b.c", "", "x+y&z"), "mailto:a@b.c?body=x%2By%26z");
    EXPECT_EQ(EmailHelper::MailtoLink("a@b.c", "S", "B b"), "mailto:a@b.c?subject=S&body=B%20b");
    EXPECT_EQ(EmailHelper::MailtoLink("a@b.c", "", ""), "mailto:a@b.c");
    // Escaping works on UTF-8 bytes, so this one letter gives two escapes.
    EXPECT_EQ(EmailHelper::EscapeURL("é"), "%C3%A9");
}

} // namespace
} // namespace SolVendar::Testing
