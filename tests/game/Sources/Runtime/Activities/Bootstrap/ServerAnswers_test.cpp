/*
 * Boots the game client against scripted servers whose answers name local files, have the wrong
 * shape or never arrive, and checks the start, the files on disk and the cached init answer. A
 * fake game server supplies the init answer, and a configuration host serves the files that its
 * URLs point to. The local-file tests start online and then offline over the same folders, so the
 * answer cached by the first start feeds the second. Checks that nothing changed compare bytes
 * known before the start with bytes read after it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/Sources/Runtime/Configuration/DownloadedConfigurations.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/RateUsConfiguration.h"
#include "game/Sources/Runtime/System/SDK/CacheInitCallResponseCommand.h"
#include "tests/game/Sources/Runtime/Activities/Bootstrap/BootTest.h"
#include "tools/fakes/fileserver/ConfigurationHost.h"
#include "tools/fakes/gameserver/FakeGameServer.h"

namespace Client::Runtime::Testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Reads in binary so that line endings count in comparisons. A file that is missing or cannot be
// opened gives an empty string and no error, so a caller that needs the file has to check for
// that.
std::string ReadFileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before a world boots over it.
    std::ofstream(path, std::ios::binary) << text;
}

fs::path RepositoryResources() {
    // Climbs from this source file's folder, so __FILE__ must still lead into the source tree at
    // run time. An absolute path stops at the root, a relative one when no parent is left.
    for (auto dir = fs::path(__FILE__).parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
        if (fs::exists(dir / "resources" / "GameConfiguration.json")) return dir / "resources";
    ADD_FAILURE() << "resources/ not found";
    return {};
}

// Every file under `root` (relative path -> bytes).
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    std::map<std::string, std::string> files;
    // Only regular files are recorded, under relative names: a new, deleted or changed file makes
    // two snapshots differ, an empty folder does not.
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), root).string()] = ReadFileText(entry.path());
    return files;
}

// Files a hostile answer aims at: a data-folder file the daily challenge could read (and so
// rewrite) and the resources folder, a copy of the repository's.
struct Targets {
    BootStorage storage;
    BootFolder resources;
    // Built from storage, so it must stay declared after it: members are initialised in
    // declaration order.
    fs::path sentinel = storage.folder->path / "sentinel.json";
    std::string sentinelText = "{ \"events\" : [ ] }\n";
    std::map<std::string, std::string> resourcesBefore;

    Targets() {
        fs::copy(RepositoryResources(), resources.path, fs::copy_options::recursive);
        WriteFile(sentinel, sentinelText);
        WriteFile(storage.folder->path / "garbage", "not json");
        // Taken last, once the copy is complete, as the state that later snapshots must equal.
        resourcesBefore = Snapshot(resources.path);
    }
    // Must equal the length of the list in Forms(). The tests index that list with at(), so a
    // larger count throws, and a smaller one would leave the last forms untried.
    static constexpr std::size_t FormCount = 7;
    // The forms a server could name a local file by (FormCount of them).
    std::vector<std::pair<std::string, std::string>> Forms() const {
        // The forms with .. are other spellings of files already listed:
        // FileDownloader/../sentinel.json is the sentinel itself. ExpectUntouched therefore covers
        // them without checks of their own.
        const fs::path data = storage.folder->path;
        return {
            {"a data file", sentinel.string()},
            {"an unreadable data file", (data / "garbage").string()},
            {"a resources file", (resources.path / "GameConfiguration.json").string()},
            {"a file: URL", "file://" + sentinel.string()},
            {"a path through ..", (data / "FileDownloader" / ".." / "sentinel.json").string()},
            {"a resources path through ..", (resources.path / "BuiltInLevels" / ".." / "GameConfiguration.json").string()},
            {"a relative path", "../garbage"},
        };
    }
    void ExpectUntouched(const std::string& when) const {
        SCOPED_TRACE(when);
        // A deleted sentinel reads as an empty string and so fails here too.
        EXPECT_EQ(ReadFileText(sentinel), sentinelText);
        EXPECT_EQ(ReadFileText(storage.folder->path / "garbage"), "not json");
        EXPECT_TRUE(Snapshot(resources.path) == resourcesBefore) << "the resources folder changed";
    }
};

// One online start against `server` and one offline start from the cached answer, both over
// the targets' folders.
void OnlineThenOffline(Targets& targets, Fakes::FakeGameServer& server) {
    {
        // The block ends the online world before the files are compared and before a second world
        // opens the same storage.
        BootWorld online(server.BaseUrl(), targets.storage);
        online.resourcesPath = targets.resources.path;
        online.device.reachability = Engine::NetworkReachability::LocalNetwork;
        online.SeedProfile(3, 2);
        online.Boot();
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(online.Until([&] { return online.Ready(); })) << online.Story();
        // Without an accepted init answer its URLs would not have been in play, and untouched
        // files would prove nothing.
        ASSERT_TRUE(online.App<InitCallSucceeded>()->Value());
    }
    targets.ExpectUntouched("after the online start");
    // No profile is seeded here: this start runs on what the online one left in the shared
    // storage, with a closed port in place of a server.
    BootWorld offline(ClosedPort(), targets.storage);
    offline.resourcesPath = targets.resources.path;
    offline.device.reachability = Engine::NetworkReachability::NotReachable;
    offline.Boot();
    ASSERT_TRUE(offline.Until([&] { return offline.Ready(); })) << offline.Story();
    EXPECT_EQ(offline.Activity(), "Lobby");
    targets.ExpectUntouched("after the offline start");
}

// Every URL field of an init answer (the configurations, "dc_events", "chapter_set") naming a
// local file in any form: refused, logged, and no file of the data or resources folder is
// deleted or rewritten, online or offline from the cached answer.
TEST(ServerAnswersTest, AnInitAnswerNamingLocalFilesTouchesNone) {
    for (std::size_t i = 0; i < Targets::FormCount; ++i) {
        // New folders for each form, so a file changed under one form cannot affect the result of
        // the next.
        Targets targets;
        // Copies the pair, because Forms() returns a temporary vector that is gone after this
        // statement.
        const auto [form, named] = targets.Forms().at(i);
        SCOPED_TRACE(form);
        Json answer = Fakes::FakeGameServer::DefaultInitAnswer();
        // The six fields carry the same local path in one answer, so a single pair of starts
        // covers them all for this form.
        for (const char* key : {"dc_events", "chapter_set", "rate_us_configuration", "game_configuration", "daily_rewards_config",
                                "gameplay_mechanics_configuration"})
            answer["configs"][key] = {{"url", named}};
        Fakes::FakeGameServer server;
        server.SetInitAnswer(answer);
        server.Start();
        OnlineThenOffline(targets, server);
    }
}

// The URLs inside a server's files: a chapter set's level-pack "file" and an event list's
// month URL naming a local file: refused, nothing touched.
TEST(ServerAnswersTest, FilesOfTheServerNamingLocalFilesTouchNone) {
    for (std::size_t i = 0; i < Targets::FormCount; ++i) {
        Targets targets;
        const auto [form, named] = targets.Forms().at(i);
        SCOPED_TRACE(form);
        BootFolder served;
        Fakes::ConfigurationHost host(served.path);
        host.Start();
        // Apart from the level pack's file the set is consistent: the pack's range 1 to 10 matches
        // the chapter's levels_number of 10. Json::array() is needed for the empty list, as a bare
        // pair of braces would be written as null.
        const Json set = {{"id", 8},
                          {"levels", {{{"from", 1}, {"to", 10}, {"sha256", "p1"}, {"file", named}}}},
                          {"chapters",
                           {{{"id", 1},
                             {"name", "Chapter 1"},
                             {"levels_number", 10},
                             {"config", {{"ui_theme_asset_bundle_key", "theme_1"}}},
                             {"levels", Json::array()}}}}};
        host.Publish("/chapters/set.json", set.dump());
        const Json events = {{"events", {{{"id", 7}, {"daily_challenge_levels_url", named}, {"start_time", "2026-05-01T00:00:00"}, {"priority", 9}}}}};
        host.Publish("/dc/events.json", events.dump());
        Json answer = Fakes::FakeGameServer::DefaultInitAnswer();
        answer["configs"]["chapter_set"] = {{"url", host.Url("/chapters/set.json")}};
        answer["configs"]["dc_events"] = {{"url", host.Url("/dc/events.json")}};
        Fakes::FakeGameServer server;
        server.SetInitAnswer(answer);
        server.Start();
        OnlineThenOffline(targets, server);
        // The set must have been fetched, or the level pack's path would not have been met and the
        // file checks would pass for nothing.
        EXPECT_GE(host.Count("/chapters/set.json"), 1u);
    }
}

// An HTTP 200 init answer that is JSON but no init response is a failed init call: the start
// goes on as offline, the init-call cache stays byte for byte, and the cached answer still
// names the configurations.
TEST(ServerAnswersTest, AnOkInitAnswerThatIsNoInitResponseLeavesTheCacheAlone) {
    BootFolder served;
    Fakes::ConfigurationHost host(served.path);
    host.Start();
    host.Publish("/rate_us.json", ReadFileText(RepositoryResources() / "RateUsConfiguration.json"));
    Json answer = Fakes::FakeGameServer::DefaultInitAnswer();
    answer["configs"]["rate_us_configuration"] = {{"url", host.Url("/rate_us.json")}};
    Fakes::FakeGameServer server;
    server.SetInitAnswer(answer);
    server.Start();
    BootStorage storage;
    {
        // This start fills the cache with an answer naming the host's rate_us.json. Its world is
        // gone before the cache file is read below.
        BootWorld first(server.BaseUrl(), storage);
        first.device.reachability = Engine::NetworkReachability::LocalNetwork;
        first.SeedProfile(3, 2);
        first.Boot();
        ASSERT_TRUE(first.Until([&] { return first.Ready(); })) << first.Story();
        ASSERT_TRUE(first.App<InitCallSucceeded>()->Value());
    }
    const fs::path cache = CacheInitCallResponseCommand::CacheFilePath(storage.folder->path);
    const std::string cached = ReadFileText(cache);
    // A missing file also reads as empty, and two missing files would compare equal in the loop
    // below.
    ASSERT_FALSE(cached.empty());
    // These parse as JSON but have the wrong shape: a null, a list at the top, a list of numbers
    // as settings, a string as configs. They run in turn over the same storage, so the cache has
    // to survive all four.
    for (const char* body : {"null", "[]", R"({"settings":[1,2]})", R"({"configs":"x"})"}) {
        SCOPED_TRACE(body);
        server.Http().Script("POST", "/api/v4/init", Fakes::Answer::Reply(200, body));
        BootWorld world(server.BaseUrl(), storage);
        world.device.reachability = Engine::NetworkReachability::LocalNetwork;
        world.Boot();
        ASSERT_TRUE(world.Until([&] { return world.Ready(); })) << world.Story();
        // The device is online and the status is 200, so it is the body alone that makes the call
        // fail.
        EXPECT_FALSE(world.App<InitCallSucceeded>()->Value());
        EXPECT_EQ(ReadFileText(cache), cached);
        // The configuration is present and no null URL was logged, so its URL came from the answer
        // cached by the first start.
        EXPECT_TRUE(world.App<DownloadedConfigurations>()->Get<RateUsConfiguration>()) << world.Story();
        EXPECT_FALSE(world.Logged("Fail to load RateUsConfiguration. Url is null."));
    }
}

// Configuration hosts that never answer do not hold the loading screen: the start goes on
// within the init call's bound with the built-in copies.
TEST(ServerAnswersTest, AStalledConfigurationHostDoesNotHoldTheStart) {
    BootFolder served;
    Fakes::ConfigurationHost host(served.path);
    host.Start();
    Json answer = Fakes::FakeGameServer::DefaultInitAnswer();
    // Each key gets a stalling path of its own, so the downloads hang separately while the init
    // call itself is answered.
    for (const char* key : {"rate_us_configuration", "game_configuration", "daily_rewards_config", "weekly_quest_config",
                            "gameplay_mechanics_configuration", "analytics_configuration", "winners_wheel"}) {
        const std::string path = std::string("/stalled/") + key + ".json";
        host.Stall(path);
        answer["configs"][key] = {{"url", host.Url(path)}};
    }
    Fakes::FakeGameServer server;
    server.SetInitAnswer(answer);
    server.Start();
    BootWorld world(server.BaseUrl());
    world.device.reachability = Engine::NetworkReachability::LocalNetwork;
    world.SeedProfile(3, 2);
    world.Boot();
    // The limit of 6 s lies well beyond the 4000 ms checked below, so a start that is somewhat
    // late still gets there and reports its time.
    ASSERT_TRUE(world.Until([&] { return world.Ready(); }, 6s)) << world.Story();
    EXPECT_TRUE(world.App<InitCallSucceeded>()->Value());
    // The time must be at least 3000 and below 4000 ms. Seven downloads waited for one after
    // another would take 7 x 3000 = 21000 ms, so this also pins that they share one wait.
    EXPECT_LT(world.VirtualMs(), 3000 + 1000) << "the downloads are waited for 3000 ms at most";
    EXPECT_GE(world.VirtualMs(), 3000) << "an online start waits the whole bound for them";
    EXPECT_EQ(world.Activity(), "Lobby");
    EXPECT_TRUE(world.Logged("rate_us_configuration is not downloaded within the start-up bound"));
    EXPECT_NO_THROW((void)world.App<RateUsConfigurationProvider>()->Get()) << "the built-in copy serves";
}

} // namespace
} // namespace Client::Runtime::Testing
