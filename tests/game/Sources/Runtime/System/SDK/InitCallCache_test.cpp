/*
 * Checks how the last init-call response is kept in memory and on disk, and how it is read back.
 * Caching a live answer fills both places, but the file is written without its tokens. A reader
 * takes the memory copy first and goes to the file only when that copy is null, which is how the
 * tests imitate a new run. A file that does not parse as a response is moved aside with a warning,
 * and readers that overlap share one file read.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Di/DiContainer.h"
#include "engine/Tasks/WorkerPool.h"
#include "game/Sources/Runtime/System/SDK/CacheInitCallResponseCommand.h"
#include "game/Sources/Runtime/System/SDK/GetCachedInitCallResponseCommand.h"
#include "game/Sources/Runtime/System/SDK/GetCachedInitCallResponseInstaller.h"
#include "tests/game/Sources/Runtime/System/SDK/PlatformNodesTest.h"

namespace Client::Runtime::Testing {
namespace {

using SolVendar::GameServer::InitCallResponse;

// The two token values differ, so the text searches below tell which of them reached the file.
const char* const kLiveAnswer = R"({"token": "secret-token", "account": {"public_id": "p-1"},
    "settings": {"iOSHapticStrength": 0.5}, "debug": {"enabled": true, "slack_config": {"token": "slack-secret", "channel": "c"}},
    "configs": {"levels": {"url": "https://example.invalid/levels.json"}}, "asset_bundle_config": {"bundles": [1, 2]}})";

InitCallResponse LiveAnswer() { return nlohmann::ordered_json::parse(kLiveAnswer).get<InitCallResponse>(); }

struct InitCallCacheTest : PlatformNodesTest {
    // The cache's own warnings (the record reader may warn about a member as well).
    std::vector<std::string> Warnings() {
        std::vector<std::string> lines;
        for (const std::string& line : Messages(Engine::LogLevel::Warning))
            if (line.starts_with("The init-call cache")) lines.push_back(line);
        return lines;
    }
    std::filesystem::path Aside() const {
        // The += appends to the file name itself, while / would have made a path below the cache
        // file.
        std::filesystem::path aside = CacheFile();
        aside += ".corrupt";
        return aside;
    }
};

TEST_F(InitCallCacheTest, TheFileAfterALiveAnswerKeepsItsSectionsAndHoldsNoToken) {
    CacheInitCallResponseCommand().Execute(LiveAnswer());
    // The raw text is searched before parsing, so a token value is found wherever it sits in the
    // file; the parsed checks then show that the keys are gone too.
    const std::string text = ReadAll(CacheFile());
    EXPECT_EQ(text.find("secret-token"), std::string::npos);
    EXPECT_EQ(text.find("slack-secret"), std::string::npos);
    const auto json = nlohmann::ordered_json::parse(text);
    EXPECT_FALSE(json.contains("token"));
    EXPECT_FALSE(json["debug"]["slack_config"].contains("token"));
    EXPECT_EQ(json["asset_bundle_config"], nlohmann::ordered_json::parse(R"({"bundles": [1, 2]})"));
    ASSERT_NE(CacheInitCallResponseCommand::CachedResponse(), nullptr);
    EXPECT_EQ(CacheInitCallResponseCommand::CachedResponse()->Token, "secret-token"); // memory keeps it whole
}

TEST_F(InitCallCacheTest, TheMemoryCopyIsUsedWithoutTouchingTheFile) {
    // The file is damaged on purpose: reading it would log a warning and move it away, so its
    // presence and the empty warning list back up the read count of 0.
    WriteAll(CacheFile(), "{ damaged");
    CacheInitCallResponseCommand::SetCachedResponse(std::make_shared<const InitCallResponse>(LiveAnswer()));
    GetCachedInitCallResponseCommand command;
    const InitCallResponsePtr response = command.Execute();
    ASSERT_NE(response, nullptr);
    EXPECT_EQ(response->Account->PublicId, "p-1");
    EXPECT_EQ(command.FileReads(), 0);
    EXPECT_TRUE(std::filesystem::exists(CacheFile()));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(InitCallCacheTest, TheFileOfAnEarlierRunServesARunWithoutAnAnswer) {
    CacheInitCallResponseCommand().Execute(LiveAnswer());
    CacheInitCallResponseCommand::SetCachedResponse(nullptr); // a new run
    GetCachedInitCallResponseCommand command;
    const InitCallResponsePtr response = command.Execute();
    ASSERT_NE(response, nullptr);
    EXPECT_EQ(command.FileReads(), 1);
    EXPECT_EQ(response->ConfigUrl("levels"), "https://example.invalid/levels.json");
    EXPECT_EQ(response->GetCustomSection<nlohmann::json>("asset_bundle_config")["bundles"].size(), 2u);
    // The token was never written to the file, so a response restored from disk comes back without
    // one.
    EXPECT_TRUE(response->Token.empty());
}

// What the file holds -> none, a warning and the file moved aside, or a response.
TEST_F(InitCallCacheTest, FilesThatDoNotReadAsAResponseGiveNoneAndAreMovedAside) {
    struct Case {
        const char* name;
        // Optional, because a missing file and an empty one differ: the first is a normal state
        // without a warning, the second counts as damaged.
        std::optional<std::string> content; // none: no file
        bool readsAsResponse;
    };
    const std::string whole = R"({"account": {"public_id": "p-1"}, "settings": {"a": 1}})";
    const std::vector<Case> cases{
        {"no file", std::nullopt, false},
        {"damaged", std::string("{\"account\": \x01\x02 ]"), false},
        {"truncated", whole.substr(0, whole.size() / 2), false},
        {"not an object", std::string("[1, 2, 3]"), false},
        {"a member of another type (the record reader keeps its default)", std::string(R"({"account": "p-1"})"), true},
        {"empty", std::string(), false},
        {"with a byte-order mark", "\xEF\xBB\xBF" + whole, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so the log and the cache file are cleared each time to keep
        // a case from seeing the one before.
        log->Clear();
        std::filesystem::remove(CacheFile());
        // An older aside file already exists in every case. Damaged content must replace it, and
        // in the other cases it must stay as it was.
        WriteAll(Aside(), "older");
        if (c.content) WriteAll(CacheFile(), *c.content);
        const InitCallResponsePtr response = GetCachedInitCallResponseCommand().Execute();
        EXPECT_EQ(response != nullptr, c.readsAsResponse);
        // Three outcomes follow: no file gives null and no warning; a truncated file gives null,
        // one warning and a move; a readable file gives a response and stays in place.
        const bool damaged = c.content && !c.readsAsResponse;
        EXPECT_EQ(Warnings().size(), damaged ? 1u : 0u);
        EXPECT_EQ(std::filesystem::exists(CacheFile()), !damaged && c.content.has_value());
        EXPECT_EQ(ReadAll(Aside()), damaged ? *c.content : "older");
    }
}

TEST_F(InitCallCacheTest, CallsDuringOneReadShareIt) {
    CacheInitCallResponseCommand().Execute(LiveAnswer());
    CacheInitCallResponseCommand::SetCachedResponse(nullptr);
    // With a single thread held by the blocker, the file read cannot start, so both asynchronous
    // calls are made while it is still pending.
    auto pool = std::make_shared<Engine::WorkerPool>(1);
    HeldAnswer blocker; // keeps the pool's one thread busy until released
    (void)pool->Run([&blocker] { blocker.WaitForRelease(); });
    GetCachedInitCallResponseCommand command(pool);
    Engine::Task<InitCallResponsePtr> first = command.ExecuteAsync();
    Engine::Task<InitCallResponsePtr> second = command.ExecuteAsync();
    EXPECT_FALSE(first.IsCompleted());
    // Must come before the blocking Execute, which would otherwise wait for a read that is stuck
    // behind the blocker.
    blocker.Release();
    const InitCallResponsePtr blocking = command.Execute(); // joins the same read, blocking
    ASSERT_TRUE(Until([&] { return first.IsCompleted() && second.IsCompleted(); }));
    EXPECT_EQ(command.FileReads(), 1);
    ASSERT_NE(blocking, nullptr);
    // These compare pointers, so all three callers must receive the same response object and not
    // merely equal ones.
    EXPECT_EQ(first.Result(), blocking);
    EXPECT_EQ(second.Result(), blocking);
    command.Execute(); // a read that ended is not reused
    // The count of 2 also shows that a read from the file does not fill the memory copy, since
    // that copy would have spared the second read.
    EXPECT_EQ(command.FileReads(), 2);
}

TEST_F(InitCallCacheTest, TheInstallerBindsOneCommandAsItselfAndItsInterfaces) {
    Engine::DiContainer container;
    GetCachedInitCallResponseInstaller().InstallBindings(container);
    const auto command = container.Resolve<GetCachedInitCallResponseCommand>();
    // Comparing raw pointers shows that each binding resolves to one shared instance, not to a new
    // command per type.
    EXPECT_EQ(container.Resolve<IGetCachedInitCallResponseCommand>().get(), command.get());
    EXPECT_EQ(container.Resolve<Commands::ICommand<InitCallResponsePtr>>().get(), command.get());
}

} // namespace
} // namespace Client::Runtime::Testing
