/*
 * Verifies how the base log level and a remote override combine into the level in force, and that
 * the static logger and both registries obey it. A registry or group returns a null logger for a
 * level that is off, so callers test the pointer before they build a message. The level is shared
 * process-wide, so the tests rely on the fixture resetting it before and after each one. Captured
 * engine entries show what was really written and at which engine level.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "packages/platform/Logging/Logs.h"
#include "tests/packages/platform/PlatformTest.h"

namespace SolVendar::Testing {
namespace {

namespace L = Solvendar::Logging;

// An absent remote key and an empty text are separate inputs, which is why the member is optional.
struct LevelCase {
    LogLevel base;
    std::optional<std::string> remote; // none: the key is absent
    LogLevel expected;
};

class LevelTable : public LoggerTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelTable, LevelInForceAndLoggersFollowBaseAndRemoteOverride) {
    const LevelCase& c = GetParam();
    Logger::SetLogLevel(c.base);
    Logger::ApplyRemoteLogLevel(c.remote ? std::optional<std::string_view>(*c.remote) : std::nullopt);
    EXPECT_EQ(Logger::GetLogLevel(), c.expected);
    // The levels count up from None at 0 to Verbose at 4, so the number serves both as a threshold
    // and as the count of messages that get through. Warning is 2, which lets "e" and "w" pass.
    const int level = static_cast<int>(c.expected);
    for (L::LogRegistry* registry : {&L::Logs(), &Solvendar::Logs::Logs()}) {
        EXPECT_EQ(registry->GetLogLevel(), c.expected);
        EXPECT_EQ(registry->Error() != nullptr, level >= 1);
        EXPECT_EQ(registry->Warning() != nullptr, level >= 2);
        EXPECT_EQ(registry->Info() != nullptr, level >= 3);
        EXPECT_EQ(registry->Verbose() != nullptr, level >= 4);
    }
    Logger::LogError("e");
    Logger::LogWarning("w");
    Logger::Log("i");
    Logger::LogVerbose("v");
    std::vector<std::string> written;
    for (const auto& entry : log->Entries()) written.push_back(entry.message);
    const std::vector<std::string> all{"e", "w", "i", "v"};
    EXPECT_EQ(written, std::vector<std::string>(all.begin(), all.begin() + level));
}

// The more verbose of base and override wins: "error" does not lower a base of Info, while
// "warning" raises None. Names match in lower case only, so "Verbose" leaves the base at Error, as
// does any unknown word.
INSTANTIATE_TEST_SUITE_P(Logger, LevelTable,
                         ::testing::Values(LevelCase{LogLevel::Error, std::nullopt, LogLevel::Error},
                                           LevelCase{LogLevel::Error, "verbose", LogLevel::Verbose},
                                           LevelCase{LogLevel::Error, "Verbose", LogLevel::Error},
                                           LevelCase{LogLevel::Error, "ERROR", LogLevel::Error},
                                           LevelCase{LogLevel::Error, "", LogLevel::Error},
                                           LevelCase{LogLevel::Info, "error", LogLevel::Info},
                                           LevelCase{LogLevel::Info, "verbose", LogLevel::Verbose},
                                           LevelCase{LogLevel::None, "warning", LogLevel::Warning},
                                           LevelCase{LogLevel::None, "nonsense", LogLevel::None},
                                           LevelCase{LogLevel::Verbose, "info", LogLevel::Verbose}));

TEST_F(LoggerTest, EmptyOrAbsentRemoteTextKeepsThePreviousOverride) {
    Logger::ApplyRemoteLogLevel("info");
    Logger::ApplyRemoteLogLevel("");
    Logger::ApplyRemoteLogLevel(std::nullopt);
    EXPECT_EQ(Logger::GetLogLevelOverride(), LogLevel::Info);
    // A non-empty text that is not recognised clears the earlier override, whereas empty or absent
    // text leaves it alone. The level then falls back to the base, Error after the reset.
    Logger::ApplyRemoteLogLevel("Info");
    EXPECT_EQ(Logger::GetLogLevelOverride(), LogLevel::None);
    EXPECT_EQ(Logger::GetLogLevel(), LogLevel::Error);
}

TEST_F(LoggerTest, LevelWrittenThroughOneRegistryIsSeenEverywhere) {
    Solvendar::Logs::Logs().SetLogLevel(LogLevel::Warning);
    EXPECT_EQ(Logger::GetLogLevel(), LogLevel::Warning);
    EXPECT_NE(L::Logs().Warning(), nullptr);
    // The registries are separate objects with separate loggers, so the level seen in both must be
    // shared state.
    EXPECT_NE(&L::Logs(), &Solvendar::Logs::Logs());
    EXPECT_NE(L::Logs().Warning(), Solvendar::Logs::Logs().Warning());
}

TEST_F(LoggerTest, LevelLoggersWriteEngineEntriesOfTheirLevelVerboseAsInformation) {
    Logger::SetLogLevel(LogLevel::Verbose);
    L::Logs().Error()->Log("[SVDSDK] e");
    L::Logs().Warning()->Log("[SVDSDK] w");
    L::Logs().Info()->Log("[SVDSDK] i");
    L::Logs().Verbose()->Log("[SVDSDK] v");
    Logger::LogVerbose("plain");
    const auto entries = log->Entries();
    ASSERT_EQ(entries.size(), 5u);
    // The engine entries have no verbose level here, so both verbose messages are expected as
    // Info.
    const std::vector<Engine::LogLevel> levels{Engine::LogLevel::Error, Engine::LogLevel::Warning,
                                               Engine::LogLevel::Info, Engine::LogLevel::Info,
                                               Engine::LogLevel::Info};
    for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i].level, levels[i]) << i;
    EXPECT_EQ(entries[4].message, "plain");
}

TEST_F(LoggerTest, GroupEnableDisableAndPrefix) {
    Logger::SetLogLevel(LogLevel::Info);
    L::LogGroup& group = L::Logs().LogGroup("Net");
    // Asking again for the same name returns the same group, so a prefix or switch set in one
    // place applies wherever the group is used.
    EXPECT_EQ(&group, &L::Logs().LogGroup("Net"));
    EXPECT_EQ(group.Name(), "Net");
    EXPECT_EQ(group.Verbose(), nullptr); // the level is off
    group.Info()->Log("plain");
    // The prefix affects only later messages and is joined without a space, giving "[Net]text".
    group.SetPrefix("[Net]");
    group.Info()->Log("text");
    group.Enabled = false;
    // A disabled group withholds even errors, although the level allows them.
    EXPECT_EQ(group.Error(), nullptr);
    EXPECT_EQ(group.Info(), nullptr);
    group.Enabled = true;
    ASSERT_NE(group.Error(), nullptr);
    const auto entries = log->Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].message, "plain");
    EXPECT_EQ(entries[1].message, "[Net]text");
}

TEST_F(LoggerTest, TwoLoggersTakenFromOneGroupKeepTheirLevels) {
    Logger::SetLogLevel(LogLevel::Info);
    L::LogGroup& group = L::Logs().LogGroup("Pair");
    group.SetPrefix("[P] ");
    // Both loggers are taken before either is used. If the group handed out one shared object and
    // changed its level on each call, "bad" would be written as Info.
    L::ILogger* error = group.Error();
    L::ILogger* info = group.Info();
    error->Log("bad");
    info->Log("note");
    const auto entries = log->Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level, Engine::LogLevel::Error);
    EXPECT_EQ(entries[0].message, "[P] bad");
    EXPECT_EQ(entries[1].level, Engine::LogLevel::Info);
}

// Holds a pointer, so formatting can count through a const reference and copies share the same
// counter.
struct Counted {
    int* formats;
};

} // namespace
} // namespace SolVendar::Testing

// A specialisation has to be declared in a namespace enclosing the template, so the test
// namespaces are closed above and reopened below. The count goes up before it is printed, so the
// first formatting yields "1".
template <>
struct fmt::formatter<SolVendar::Testing::Counted> : fmt::formatter<int> {
    auto format(const SolVendar::Testing::Counted& c, fmt::format_context& ctx) const {
        ++*c.formats;
        return fmt::formatter<int>::format(*c.formats, ctx);
    }
};

namespace SolVendar::Testing {
namespace {

TEST_F(LoggerTest, ADisabledLevelNeverFormatsItsMessage) {
    int formats = 0;
    Logger::LogVerbose("value {}", Counted{&formats});
    Logger::Log("value {}", Counted{&formats});
    // The logger is null at this level, so the fmt::format argument is never evaluated.
    if (auto* logger = Solvendar::Logging::Logs().Info()) logger->Log(fmt::format("{}", Counted{&formats}));
    EXPECT_EQ(formats, 0);
    EXPECT_TRUE(log->Entries().empty());
    Logger::LogError("value {}", Counted{&formats});
    EXPECT_EQ(formats, 1);
    // The text "value 1" confirms that this was the first formatting of all.
    EXPECT_TRUE(log->Contains("value 1"));
}

} // namespace
} // namespace SolVendar::Testing
