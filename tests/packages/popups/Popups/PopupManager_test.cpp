/*
 * Drives the popup manager through two linked jobs: counting app starts per popup, and walking the
 * configured order to show what is due. A test sets remote JSON, registers popups, then calls
 * IncrementAppStartCount, which saves a JSON table of counts in the settings. ShowPopups then
 * returns a task that the fixture steps frame by frame until it ends. Checks read the saved table,
 * the log lines, the analytics events and a trace written by scripted popups. Counting comes
 * before the walk, because the trigger conditions compare against the counts.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/popups/Popups/GDPRPopup.h"
#include "packages/popups/Popups/GoogleCMPPopup.h"
#include "packages/popups/Popups/IDFAPopup.h"
#include "packages/popups/Popups/PushNotificationsPopup.h"
#include "packages/platform/Settings/SettingsStoreEx.h"
#include "tests/packages/popups/PopupsTest.h"

namespace SolVendar::Popups::Testing {
namespace {

// The bootstrap's four popups in its order.
void RegisterBootstrapPopups() {
    // Registration order shows up in the saved table: the expected strings below list GDPR,
    // Allow_Notifications, IDFA and Google_CMP in this sequence, so reordering these calls breaks
    // them.
    PopupManager::Instance().RegisterPopup(std::make_shared<GDPRPopup>());
    PopupManager::Instance().RegisterPopup(std::make_shared<PushNotificationsPopup>());
    PopupManager::Instance().RegisterPopup(std::make_shared<IDFAPopup>());
    PopupManager::Instance().RegisterPopup(std::make_shared<GoogleCMPPopup>());
}

constexpr const char* ConsentFormOnly =
    R"({"popups": {"order": ["Google_CMP"], "triggers": {"Google_CMP": {"conditions": [{"app_starts": [1], "game_starts": [0]}]}}}})";

TEST_F(PopupsTest, TheFirstStartCountsTheConfiguredConsentFormAndShowsIt) {
    Remote(ConsentFormOnly);
    RegisterBootstrapPopups();
    Manager().IncrementAppStartCount();
    // Registered popups that are not configured still get an entry, with 0. Google_CMP goes to 1,
    // which is in its app_starts list [1], so the walk below finds it due.
    EXPECT_EQ(settings->GetString(PopupManager::AppStartPerPopupPrefsKey), R"({"GDPR":0,"Allow_Notifications":0,"IDFA":0,"Google_CMP":1})");
    Engine::Task<> walk = Manager().ShowPopups("System_Bootstrap");
    Finish(walk);
    ASSERT_TRUE(walk.IsCompleted());
    walk.Result();
    EXPECT_EQ(std::count(bridge->Calls.begin(), bridge->Calls.end(), "showCMPPopup"), 1);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"GDPR_View", "GDPR_Consent"}));
}

TEST_F(PopupsTest, CountsFollowTheConfigurationAcrossStarts) {
    struct Case {
        const char* name;
        std::vector<const char*> remotes; // one per start
        bool gdprApplies;
        // The whole table as stored after the last start in `remotes`, compared as text, so key
        // order counts too.
        std::string savedAfter;
    };
    const char* idfaConfigured = R"({"popups": {"order": ["IDFA"], "triggers": {"IDFA": {}}}})";
    const char* triggersOnly = R"({"popups": {"order": [], "triggers": {"IDFA": {}, "Allow_Notifications": {}, "Google_CMP": {}, "GDPR": {}}}})";
    // The fourth case runs IDFA through 1, 2, 0, 1: the start without configuration resets it,
    // otherwise it would end at 3. The fifth runs the consent form through 1, 1, 2: the start
    // without configuration neither counts nor resets it.
    const std::vector<Case> cases{
        {"in the triggers but not the order: only GDPR counts", {triggersOnly, triggersOnly}, true,
         R"({"GDPR":2,"Allow_Notifications":0,"IDFA":0,"Google_CMP":0})"},
        {"no record: GDPR counts while it applies", {"{}"}, true, R"({"GDPR":1,"Allow_Notifications":0,"IDFA":0,"Google_CMP":0})"},
        {"GDPR not applying is not counted", {idfaConfigured}, false, R"({"GDPR":0,"Allow_Notifications":0,"IDFA":1,"Google_CMP":0})"},
        {"IDFA drops to 0 when left out, counts 1 when back", {idfaConfigured, idfaConfigured, "{}", idfaConfigured}, false,
         R"({"GDPR":0,"Allow_Notifications":0,"IDFA":1,"Google_CMP":0})"},
        {"the consent form keeps its count while not configured", {ConsentFormOnly, "{}", ConsentFormOnly}, false,
         R"({"GDPR":0,"Allow_Notifications":0,"IDFA":0,"Google_CMP":2})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Settings outlive Restart, so the table must be removed here or a case would go on from
        // the counts of the one before.
        settings->DeleteKey(PopupManager::AppStartPerPopupPrefsKey);
        settings->DeleteKey("ConsentFormStandIn_Answered");
        SettingsStoreEx::SetBool(*settings, GDPRPopup::AppliesForGDPRKey, c.gdprApplies);
        for (const char* remote : c.remotes) {
            // Comes before the registration, since it throws away the manager together with its
            // popups and its memory of having counted already.
            Restart();
            Remote(remote);
            RegisterBootstrapPopups();
            Manager().IncrementAppStartCount();
            // The repeated call must change nothing: with a single remote the expected count is 1,
            // not 2.
            Manager().IncrementAppStartCount(); // once per process
        }
        EXPECT_EQ(settings->GetString(PopupManager::AppStartPerPopupPrefsKey), c.savedAfter);
    }
}

TEST_F(PopupsTest, AStoredTableIsReadBackAndAnUnreadableOneStartsEmpty) {
    // No popup is registered here, so both names come from the stored text alone.
    // DebugSetAppStart(7) moves Old from 2 to 7 but leaves IDFA at 4; IDFA changes only through
    // the helper's own setter below.
    settings->SetString(PopupManager::AppStartPerPopupPrefsKey, R"({"IDFA":4,"Old":2})");
    EXPECT_EQ(Manager().AppStartCount("IDFA"), 4);
    Manager().DebugSetAppStart(7);
    EXPECT_EQ(settings->GetString(PopupManager::AppStartPerPopupPrefsKey), R"({"IDFA":4,"Old":7})");
    PopupManagerDebugHelper::SetIdfaAppStartCount(1);
    EXPECT_EQ(settings->GetString(PopupManager::AppStartPerPopupPrefsKey), R"({"IDFA":1,"Old":7})");

    // Three ways to be unreadable: no JSON at all, JSON that is not an object, and an object whose
    // count is not a number.
    for (const char* stored : {"not json", "[1, 2]", R"({"IDFA": "many"})"}) {
        SCOPED_TRACE(stored);
        log->Clear();
        settings->SetString(PopupManager::AppStartPerPopupPrefsKey, stored);
        // The setting was changed directly, so a new manager is needed to read the stored text
        // afresh.
        Restart();
        EXPECT_EQ(Manager().AppStartCount("IDFA"), 0);
        EXPECT_EQ(log->Count(Engine::LogLevel::Error), 1u);
        Manager().RegisterPopup(std::make_shared<IDFAPopup>());
        Manager().IncrementAppStartCount();
        // The next count overwrites the unreadable text with a proper table. IDFA gets 0 because
        // no configuration names it.
        EXPECT_EQ(settings->GetString(PopupManager::AppStartPerPopupPrefsKey), R"({"IDFA":0})");
    }
}

TEST_F(PopupsTest, AValueOfPopupsThatDoesNotConvertIsLoggedAndReadsAsNoRecord) {
    // The wrong type sits one level deeper each time: the section itself, then the order, then an
    // app_starts that is a string instead of a list.
    for (const char* remote : {R"({"popups": "all of them"})", R"({"popups": {"order": "Google_CMP"}})",
                               R"({"popups": {"order": ["Google_CMP"], "triggers": {"Google_CMP": {"conditions": [{"app_starts": "1"}]}}}})"}) {
        SCOPED_TRACE(remote);
        log->Clear();
        Remote(remote);
        EXPECT_FALSE(PopupsTriggerConfigHelper::GetConfig().has_value());
        // In the last case the order itself is well formed, yet it reads as empty too: one bad
        // value discards the whole record, not just its own part.
        EXPECT_TRUE(PopupsTriggerConfigHelper::PopupOrder().empty());
        EXPECT_FALSE(GoogleCMPPopup().IncrementAppStartCount());
        EXPECT_GE(log->Count(Engine::LogLevel::Error), 1u);
    }
}

TEST_F(PopupsTest, TheTriggerTestNeedsBothListsOfOneCondition) {
    Remote(R"({"popups": {"order": [], "triggers": {"X": {"conditions": [{"app_starts": [2]}, {"app_starts": [1, 2], "game_starts": [3]}]}}}})");
    using Condition = PopupsTriggerConfigHelper::TriggerCondition;
    // With start 2 and game 3 the first condition fails, because its absent game_starts acts as an
    // empty list that holds nothing. The second passes: 2 is in [1, 2] and 3 is in [3]. Game 0 on
    // the next line fails both, and Y has no trigger entry at all.
    EXPECT_TRUE(PopupsTriggerConfigHelper::CanShowPopup("X", Condition{2, 3}));
    EXPECT_FALSE(PopupsTriggerConfigHelper::CanShowPopup("X", Condition{2, 0}));
    EXPECT_FALSE(PopupsTriggerConfigHelper::CanShowPopup("Y", Condition{2, 3}));
    EXPECT_TRUE(HasLine("[SVDSDK][Popups] > AppStart: 2 in [2], GameStart: 0 in []"));
    EXPECT_TRUE(HasLine("[SVDSDK][Popups] > AppStart: 2 in [1, 2], GameStart: 0 in [3]"));
}

// A popup that is always due and records when its Show starts and ends; `manual` ones end by
// their source, `failing` ones throw.
struct ScriptedPopup final : Popup {
    ScriptedPopup(std::string name, std::vector<std::string>& trace, bool manual = false, bool failing = false)
        : m_name(std::move(name)), m_trace(trace), m_manual(manual), m_failing(failing) {}
    std::string Name() const override { return m_name; }
    bool ShouldShow(PopupsTriggerConfigHelper::TriggerCondition) override { return true; }
    Engine::Task<> Show(std::string source) override {
        // Traced before the throw and the wait, so a popup that fails or hangs leaves an "opens"
        // entry without a "closed" one.
        m_trace.push_back(m_name + " opens from " + source);
        if (m_failing) throw Engine::InvalidOperationError("the popup cannot open");
        if (m_manual) co_await closed.Task();
        m_trace.push_back(m_name + " closed");
    }
    // Completes once and stays completed, so a manual popup holds up only the showings that start
    // before SetResult.
    Engine::TaskCompletionSource<> closed;

private:
    std::string m_name;
    // Refers to a vector local to the test body. The manager keeps the popup until the fixture's
    // destructor resets it, so no Show may run after the body ends.
    std::vector<std::string>& m_trace;
    bool m_manual, m_failing;
};

TEST_F(PopupsTest, TheWalkShowsEachListedNameInTurnAndSkipsUnregisteredOnes) {
    std::vector<std::string> trace;
    Manager().RegisterPopup(std::make_shared<ScriptedPopup>("A", trace));
    auto first = std::make_shared<ScriptedPopup>("A", trace, true);
    Manager().RegisterPopup(first); // replaces the earlier A in its place
    Manager().RegisterPopup(std::make_shared<ScriptedPopup>("B", trace));
    ASSERT_EQ(Manager().RegisteredPopups().size(), 2u);
    EXPECT_EQ(Manager().RegisteredPopups()[0].second, first);
    Remote(R"({"popups": {"order": ["A", "Missing", "B", "A"]}})");
    Engine::Task<> walk = Manager().ShowPopups("src");
    driver.Step(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"A opens from src"})); // B waits for A
    first->closed.SetResult(); // the second showing of A goes on at once
    Finish(walk);
    walk.Result();
    EXPECT_EQ(trace, (std::vector<std::string>{"A opens from src", "A closed", "B opens from src", "B closed", "A opens from src", "A closed"}));
    // The unregistered name costs one line and no ShouldShow, and the walk goes on to B. A is
    // listed twice and is asked again the second time.
    EXPECT_EQ(PopupLines(), (std::vector<std::string>{
                                "[SVDSDK][Popups] ShowPopups(\"src\")",
                                "[SVDSDK][Popups] Registered popups: A, B",
                                "[SVDSDK][Popups] Popup order: A, Missing, B, A",
                                "[SVDSDK][Popups] ShouldShow \"A\"",
                                "[SVDSDK][Popups] > Result: True",
                                "[SVDSDK][Popups] Popup \"Missing\" not registered",
                                "[SVDSDK][Popups] ShouldShow \"B\"",
                                "[SVDSDK][Popups] > Result: True",
                                "[SVDSDK][Popups] ShouldShow \"A\"",
                                "[SVDSDK][Popups] > Result: True",
                            }));
}

TEST_F(PopupsTest, AThrowingPopupEndsTheWalkAndFailsItsTaskWithSavedCountsKept) {
    std::vector<std::string> trace;
    Manager().RegisterPopup(std::make_shared<ScriptedPopup>("Broken", trace, false, true));
    Manager().RegisterPopup(std::make_shared<ScriptedPopup>("After", trace));
    Remote(R"({"popups": {"order": ["Broken", "After"], "triggers": {"Broken": {}, "After": {}}}})");
    Manager().IncrementAppStartCount();
    Engine::Task<> walk = Manager().ShowPopups("src");
    Finish(walk);
    ASSERT_TRUE(walk.IsFaulted());
    // The popup's own exception type comes out of the walk's task, and "After" never opens
    // although it is due.
    EXPECT_THROW(walk.Result(), Engine::InvalidOperationError);
    EXPECT_EQ(trace, std::vector<std::string>{"Broken opens from src"});
    EXPECT_EQ(settings->GetString(PopupManager::AppStartPerPopupPrefsKey), R"({"Broken":1,"After":1})");
}

TEST_F(PopupsTest, BelowInfoTheManagerWritesNoLines) {
    Logger::SetLogLevel(LogLevel::Warning);
    std::vector<std::string> trace;
    PopupManager::Instance().RegisterPopup(std::make_shared<GDPRPopup>());
    // Names one registered and one unregistered popup, so the walk passes through both kinds of
    // line that appear at Info.
    Remote(R"({"popups": {"order": ["GDPR", "Missing"], "triggers": {"GDPR": {"conditions": [{"app_starts": [0], "game_starts": [0]}]}}}})");
    Manager().IncrementAppStartCount();
    Engine::Task<> walk = Manager().ShowPopups("src");
    Finish(walk);
    walk.Result();
    EXPECT_TRUE(PopupLines().empty());
}

} // namespace
} // namespace SolVendar::Popups::Testing
