/*
 * Runs the whole configuration startup against a test host and checks which source ends up serving
 * each configuration. PublishAll puts a readable body on the host for each fetched row of the
 * table and returns the paths by key; a test changes the host, the paths or the built-in
 * resources, turns the paths into a response and passes it to Start. The registry that comes back
 * is read directly, where null means that no download is usable, or through a provider, which then
 * falls back to the built-in resource. Changes have to be made before Start. Calling Start again
 * in the same world keeps settings and cached files, which is how later starts are tested.
 */
#include <fstream>
#include <iterator>

#include "engine/Crypto/Crypto.h"
#include "engine/Storage/DataFolders.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/HandConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/System/Haptic/DefaultHapticClipsLibrary.h"
#include "tests/game/Sources/Runtime/Activities/GameServer/ConfigurationDownloadTest.h"
#include "tests/game/Sources/Runtime/System/Notifications/NotificationsTest.h"

namespace Client::Runtime::Testing {
namespace {

// Reads a resource as it ships with the game. A missing file gives an empty string and no error
// here.
std::string Shipped(const std::string& name) {
    std::ifstream file(Engine::DataFolders::DefaultResources() / (name + ".json"));
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string PathOf(std::string_view key) { return "/configs/" + std::string(key) + ".json"; }

// Every row that is fetched, published at its path with a readable body; the game
// configuration is marked with a ScorePerChip of 7.
struct Published {
    std::map<std::string, std::string> paths; // key -> path
};

// A game configuration marked with its ScorePerChip, with the hammer and the shuffle and, when
// asked, the hand.
std::string GameConfigurationBody(int scorePerChip, bool withHand) {
    Engine::Json boosters = {{"Hammer", {{"InitNumber", 1}, {"Cost", 150}, {"UnlockLevel", 8}}},
                             {"Shuffle", {{"InitNumber", 1}, {"Cost", 100}, {"UnlockLevel", 5}}}};
    // The hand is optional because a downloaded record without it is refused, and one test needs
    // exactly that.
    if (withHand) boosters["Hand"] = {{"InitNumber", 1}, {"Cost", 200}, {"UnlockLevel", 12}};
    return Engine::Json{{"ScorePerChip", scorePerChip}, {"BoostersConfiguration", boosters}}.dump();
}

struct StartupWorld : ConfigurationDownloadWorld {
    StartupWorld() {
        // The built-in values are 3 and 1, while the published ones are 7 and 40. A single number
        // therefore tells whether the resource or the download was served.
        catalogue.Set("GameConfiguration", R"({"ScorePerChip": 3})");
        catalogue.Set("RateUsConfiguration", R"({"UnlockLevel": 1})");
    }

    // The tests below rely on this setup: a row that isn't read gets no path, and the bodies are
    // chosen so that an undisturbed start gives each fetched row a value.
    std::map<std::string, std::string> PublishAll() {
        std::map<std::string, std::string> paths;
        for (const ConfigurationRow& row : GameServerConfigurationTable()) {
            if (!row.Read) continue;
            std::string body = "{}";
            // Rows with a check, or dropped for local levels, get the shipped record, as an empty
            // object can't be relied on to pass. The assignments below replace this body for the
            // rows that need a marked value, so their order matters.
            if (row.DroppedForLocalLevels || row.Check) body = Shipped(std::string(row.Resource));
            if (row.Key == GameConfiguration::ConfigName) body = GameConfigurationBody(7, true);
            if (row.Key == RateUsConfiguration::ConfigName) body = R"({"UnlockLevel": 40})";
            if (row.Key == Haptic::HapticConfig::ConfigName) body = R"({"Entries": [{"Type": "PlaceStack", "Clip": "Pop1"}]})";
            // This row needs two documents: the event list at the row's own path and the month the
            // list points to. The month's path is not in the returned map, so the request counts
            // by key leave it out.
            if (row.DailyChallenge) {
                host.Publish("/configs/dc_may.json", R"({"Id": "may", "LevelsConfiguration": {"Levels": [{"Id": "d1"}]}})");
                body = Engine::Json{{"events", {{{"id", 5}, {"daily_challenge_levels_url", host.Url("/configs/dc_may.json")},
                                                 {"start_time", "2026-05-01T00:00:00Z"}}}}}
                           .dump();
            }
            host.Publish(PathOf(row.Key), body);
            paths[std::string(row.Key)] = PathOf(row.Key);
        }
        return paths;
    }

    // Goes through the provider on purpose, so the number includes the fallback to the resource
    // when the registry holds null.
    int ScorePerChip(const std::shared_ptr<DownloadedConfigurations>& registry) {
        GameConfigurationProvider provider(registry);
        return provider.Configuration()->ScorePerChip;
    }
    int RateUsUnlockLevel(const std::shared_ptr<DownloadedConfigurations>& registry) {
        RateUsConfigurationProvider provider(registry);
        return provider.Configuration()->UnlockLevel;
    }
};

struct StartupDownload : ::testing::Test, StartupWorld {};

// The application's download cache of the moment, except that a URL holding "raise" makes DownloadFile
// throw, as a failing cache would.
class RaisingDownloader final : public SolVendar::IFileDownloader {
public:
    const std::filesystem::path& DownloadPath() const noexcept override { return Inner()->DownloadPath(); }
    void SetDownloadPath(std::filesystem::path path) override { Inner()->SetDownloadPath(std::move(path)); }
    int MaxConcurrentDownloads() const noexcept override { return Inner()->MaxConcurrentDownloads(); }
    void SetMaxConcurrentDownloads(int count) override { Inner()->SetMaxConcurrentDownloads(count); }
    std::string LocalFilenameForUrl(std::string_view url) override { return Inner()->LocalFilenameForUrl(url); }
    bool FileAlreadyDownloaded(std::string_view url) override { return Inner()->FileAlreadyDownloaded(url); }
    Engine::Task<std::optional<std::string>> DownloadFile(std::string url, SolVendar::DownloadProgressCallback p) override {
        // Throws from the call itself, before there is a task, so the caller can't rely on a
        // failed task alone to notice the error.
        if (url.find("raise") != std::string::npos) throw Engine::InvalidOperationError("the cache is broken");
        return Inner()->DownloadFile(std::move(url), std::move(p));
    }
    Engine::Task<std::shared_ptr<Engine::Texture2D>> DownloadTexture(std::string url, SolVendar::DownloadProgressCallback p) override {
        return Inner()->DownloadTexture(std::move(url), std::move(p));
    }
    Engine::Task<std::shared_ptr<Engine::Sprite>> DownloadSprite(std::string url, SolVendar::DownloadProgressCallback p) override {
        return Inner()->DownloadSprite(std::move(url), std::move(p));
    }
    bool RemoveFromCache(std::string_view url) override { return Inner()->RemoveFromCache(url); }

private:
    // Looked up at every call and not stored, so that the wrapper follows whichever instance is
    // current.
    static SolVendar::FileDownloader* Inner() { return &SolVendar::FileDownloader::Instance(); }
};

// Makes three starts in one world: the first fetches everything, the second nothing, the third
// only the key whose address changed.
TEST_F(StartupDownload, AColdStartFetchesEachKeyOnceAndALaterStartOnlyAChangedUrl) {
    std::map<std::string, std::string> paths = PublishAll();
    auto registry = Start(Response(paths));
    for (const ConfigurationRow& row : GameServerConfigurationTable()) {
        // Rows that aren't read are registered too; only the fetched ones are expected to have a
        // value.
        EXPECT_TRUE(registry->IsRegistered(row.TypeName)) << row.Key;
        if (!row.Read) continue;
        EXPECT_EQ(host.Count(PathOf(row.Key)), 1u) << row.Key;
        EXPECT_NE(registry->Find(row.TypeName), nullptr) << row.Key;
    }
    const auto haptic = HapticsConfigurationProvider(registry).FirstEntry(Haptic::HapticConfig::EntryType::PlaceStack);
    ASSERT_TRUE(haptic);
    EXPECT_EQ(haptic->Clip, Haptic::DefaultHapticClipsLibrary::Clip::Pop1);
    EXPECT_EQ(ScorePerChip(registry), 7);
    EXPECT_EQ(RateUsUnlockLevel(registry), 40);
    EXPECT_TRUE(StackGenerationConfigurationProvider(registry).Get());
    EXPECT_TRUE(WeeklyQuestsConfigurationProvider(registry).Configuration());
    EXPECT_TRUE(WinnersWheelConfigurationProvider(registry).Configuration());

    registry = Start(Response(paths));
    // The counts run over all starts, so still 1 means that the second start served its values
    // from what the first had stored.
    for (const auto& [key, path] : paths) EXPECT_EQ(host.Count(path), 1u) << key;
    EXPECT_EQ(ScorePerChip(registry), 7);

    host.Publish("/configs/game_v2.json", GameConfigurationBody(9, true));
    // Only the address differs. The new path is requested once, while the unchanged
    // rate_us_configuration stays at its single request.
    paths["game_configuration"] = "/configs/game_v2.json";
    registry = Start(Response(paths));
    EXPECT_EQ(host.Count("/configs/game_v2.json"), 1u);
    EXPECT_EQ(host.Count(PathOf("rate_us_configuration")), 1u);
    EXPECT_EQ(ScorePerChip(registry), 9);
}

// A key missing from the response is not served from the earlier download, although its stored
// address and path remain: the score is the resource's 3, not 7.
TEST_F(StartupDownload, AKeyNoLongerListedServesTheResourceAndKeepsItsSettings) {
    std::map<std::string, std::string> paths = PublishAll();
    Start(Response(paths));
    const std::string url = settings->GetString("game_configuration_url");
    const std::string path = settings->GetString("game_configuration_path");
    paths.erase("game_configuration");
    auto registry = Start(Response(paths));
    EXPECT_TRUE(Logged("Fail to load GameConfiguration. Url is null."));
    EXPECT_EQ(ScorePerChip(registry), 3);
    EXPECT_EQ(RateUsUnlockLevel(registry), 40);
    EXPECT_EQ(settings->GetString("game_configuration_url"), url);
    EXPECT_EQ(settings->GetString("game_configuration_path"), path);
}

// One key fails in eight different ways. Each time the startup still has to finish, serve the
// resource for that key and leave the other downloads alone.
TEST_F(StartupDownload, AFailedKeyServesItsResourceAndTheOthersTheirDownloads) {
    const std::string game = PathOf("game_configuration");
    struct Case {
        const char* name;
        // Empty for the cases that only replace the address. An empty std::function throws when
        // called, hence the check before the call.
        std::function<void(StartupWorld&)> script;
        std::optional<std::string> url; // in place of the host's URL
        bool raises = false;
    };
    const std::vector<Case> cases = {
        {"404", [&](StartupWorld& t) { t.host.Respond(game, 404); }, {}},
        {"500", [&](StartupWorld& t) { t.host.Respond(game, 500, "oops"); }, {}},
        {"connection refused", {}, std::string("http://127.0.0.1:1/game.json")},
        {"a stall past the time-out", [&](StartupWorld& t) { t.host.Stall(game); }, {}},
        {"a body cut short", [&](StartupWorld& t) { t.host.CutShort(game, 6); }, {}},
        {"invalid JSON", [&](StartupWorld& t) { t.host.Publish(game, "{\"ScorePerChip\": "); }, {}},
        {"a URL the download cache refuses", {}, std::string("::not a url/game.json")},
        {"a URL the download cache raises on", {}, std::string("http://127.0.0.1:1/raise.json"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartupWorld t;
        std::map<std::string, std::string> paths = t.PublishAll();
        // Runs after PublishAll, so that the scripted failure replaces the good body already
        // published at the same path.
        if (c.script) c.script(t);
        // Used in every case, but it behaves like the normal cache unless the address contains
        // "raise".
        t.downloaderInUse = std::make_shared<RaisingDownloader>();
        // Works on a copy whose entry can be overwritten with a complete address, since the paths
        // given to Response stand for addresses on the test host.
        auto response = std::make_shared<SolVendar::GameServer::InitCallResponse>(*t.Response(paths));
        if (c.url) (*response->Configs)["game_configuration"] = SolVendar::GameServer::ConfigEntry{*c.url};
        auto registry = t.Start(response);
        EXPECT_TRUE(t.ready->Value());
        EXPECT_TRUE(registry->IsRegistered<GameConfiguration>());
        // A failed download leaves the type registered with null, and that null is what sends the
        // provider to the resource.
        EXPECT_EQ(registry->Get<GameConfiguration>(), nullptr);
        EXPECT_EQ(t.ScorePerChip(registry), 3);
        EXPECT_EQ(t.RateUsUnlockLevel(registry), 40);
        EXPECT_NE(registry->Get<AnalyticsConfiguration>(), nullptr);
        // Only the exception reaches this log line; the other failures must not produce it.
        EXPECT_EQ(t.Logged("DownloadGameServerConfigurationsCommand: Fail to download configurationthe cache is broken"),
                  c.raises);
    }
}

TEST_F(StartupDownload, AGzipBodyIsUnpackedAndRead) {
    std::map<std::string, std::string> paths = PublishAll();
    // The marker 11 can only come out if the body was unpacked before it was parsed.
    host.Publish("/configs/game.json.gz", Engine::Crypto::Compress(GameConfigurationBody(11, true), Engine::Crypto::Compression::Gzip));
    paths["game_configuration"] = "/configs/game.json.gz";
    EXPECT_EQ(ScorePerChip(Start(Response(paths))), 11);
}

// A body that can't be read must not count as downloaded. The address stays the same between the
// two starts, so only the cleared path and the deleted file can lead to a second request.
TEST_F(StartupDownload, AnUnreadableFileIsFetchedAgainAtTheNextStart) {
    std::map<std::string, std::string> paths = PublishAll();
    host.Publish(PathOf("game_configuration"), "[1, 2");
    auto registry = Start(Response(paths));
    EXPECT_EQ(registry->Get<GameConfiguration>(), nullptr);
    EXPECT_EQ(settings->GetString("game_configuration_path"), "");
    // If the file stayed in the cache, the next start could find the same broken content again.
    EXPECT_FALSE(std::filesystem::exists(downloader->LocalFilenameForUrl(host.Url(PathOf("game_configuration")))));

    host.Publish(PathOf("game_configuration"), GameConfigurationBody(8, true));
    registry = Start(Response(paths));
    // One request for each start, unlike a readable file, which is not requested again while its
    // address is unchanged.
    EXPECT_EQ(host.Count(PathOf("game_configuration")), 2u);
    EXPECT_EQ(ScorePerChip(registry), 8);
}

// StartupWorld adds no built-in event list, so the daily challenge row is null here as well.
TEST_F(StartupDownload, WithoutAResponseEveryRowIsRegisteredAbsent) {
    auto registry = Start(nullptr);
    EXPECT_TRUE(ready->Value());
    for (const ConfigurationRow& row : GameServerConfigurationTable()) {
        EXPECT_TRUE(registry->IsRegistered(row.TypeName)) << row.Key;
        EXPECT_EQ(registry->Find(row.TypeName), nullptr) << row.Key;
    }
    EXPECT_EQ(ScorePerChip(registry), 3);
}

TEST_F(StartupDownload, LocalLevelsOnlyDropsTheMarkedRowsAlthoughTheyRan) {
    // Has to be set before Start. The rows are still fetched, as the counts show, and their values
    // are left out only afterwards.
    levelsLoading->UseLocalLevelsOnly = true;
    std::map<std::string, std::string> paths = PublishAll();
    auto registry = Start(Response(paths));
    EXPECT_EQ(host.Count(PathOf("invisible_hand_config")), 1u);
    EXPECT_EQ(host.Count(PathOf("stack_generation_configuration")), 1u);
    EXPECT_EQ(registry->Get<InvisibleHandsConfiguration>(), nullptr);
    EXPECT_EQ(registry->Get<StackGenerationConfiguration>(), nullptr);
    // An unmarked row keeps its download, so the setting doesn't empty the whole registry.
    EXPECT_NE(registry->Get<BankStackInjectionsConfiguration>(), nullptr);
}

TEST_F(StartupDownload, ARecordFailingItsRowsCheckIsRegisteredAbsent) {
    std::map<std::string, std::string> paths = PublishAll();
    // The body is valid JSON, so it is the row's check on the record, here a stack size of 0, that
    // turns it down and not the parser.
    host.Publish(PathOf("stack_generation_configuration"), R"({"StackPatterns": {"AB": {"stack_size": 0}}})");
    auto registry = Start(Response(paths));
    EXPECT_TRUE(registry->IsRegistered<StackGenerationConfiguration>());
    EXPECT_EQ(registry->Get<StackGenerationConfiguration>(), nullptr);
    EXPECT_TRUE(Logged("The downloaded stack_generation_configuration can't be used"));
}

// A pepper-bomb target string that does not build refuses the download; the provider then
// serves the built-in targets.
TEST_F(StartupDownload, AGameplayMechanicsRecordWithABadTargetServesTheBuiltInOne) {
    std::map<std::string, std::string> paths = PublishAll();
    host.Publish(PathOf("gameplay_mechanics_configuration"),
                 R"({"PepperTargets": {"5": [{"Targets": ["Stack", "Stak"]}], "0": [{"Targets": ["RangeMax:x"]}]}})");
    // The provider needs a real resource to fall back on, so that the targets checked below exist.
    catalogue.Set("GameplayMechanicsConfiguration", Shipped("GameplayMechanicsConfiguration"));
    auto registry = Start(Response(paths));
    EXPECT_TRUE(registry->IsRegistered<GameplayMechanicsConfiguration>());
    EXPECT_EQ(registry->Get<GameplayMechanicsConfiguration>(), nullptr);
    EXPECT_TRUE(Logged("The downloaded gameplay_mechanics_configuration can't be used"));
    GameplayMechanicsConfigurationProvider provider(registry);
    std::shared_ptr<const GameplayMechanicsConfiguration> served = provider.Configuration();
    ASSERT_NE(served, nullptr);
    // Entry 5 appears only in the refused download and 30 in the shipped record. The record is
    // replaced as a whole, with nothing merged from the download.
    EXPECT_FALSE(served->PepperTargets.Contains(5));
    EXPECT_TRUE(served->PepperTargets.Contains(30));
}

// A downloaded game configuration without the hand's entry would leave the booster bar dead for
// the run: it is refused and the built-in one, which lists all three, serves.
TEST_F(StartupDownload, AGameConfigurationWithoutAHandBoosterServesTheBuiltInOne) {
    std::map<std::string, std::string> paths = PublishAll();
    host.Publish(PathOf("game_configuration"), GameConfigurationBody(9, false));
    // Replaces the short resource set by StartupWorld, which has no boosters, with the shipped
    // one.
    catalogue.Set("GameConfiguration", Shipped("GameConfiguration"));
    auto registry = Start(Response(paths));
    EXPECT_TRUE(registry->IsRegistered<GameConfiguration>());
    EXPECT_EQ(registry->Get<GameConfiguration>(), nullptr);
    EXPECT_TRUE(Logged("The downloaded game_configuration can't be used: BoostersConfiguration has no entry for Hand"));
    GameConfigurationProvider provider(registry);
    std::shared_ptr<const GameConfiguration> served = provider.Configuration();
    ASSERT_NE(served, nullptr);
    // The refused download carries 9, so another score shows that none of it was kept.
    EXPECT_NE(served->ScorePerChip, 9);
    for (const char* booster : {"Hammer", "Shuffle", "Hand"}) EXPECT_NE(served->Booster(booster), nullptr) << booster;
}

// A downloaded notifications record with an empty text list is refused, so the built-in texts
// serve and every reminder that is due can be scheduled.
TEST_F(StartupDownload, ANotificationsRecordWithAnEmptyTextListServesTheBuiltInOne) {
    std::map<std::string, std::string> paths = PublishAll();
    // Only RaceMessages is empty. The other lists have texts and the title is "Remote", so any use
    // of the rest of the record would show in the notifications below.
    host.Publish(PathOf("notifications_configuration"),
                 R"({"DefaultTitle": "Remote", "RaceMessages": [], "DailyNotificationsMessages": ["d"],
                     "CompleteLevelMessages": ["c"], "DailyRewardsMessages": ["r"], "DailyChallengeMessages": ["x"]})");
    catalogue.Set("NotificationsConfiguration", Shipped("NotificationsConfiguration"));
    auto registry = Start(Response(paths));
    EXPECT_TRUE(registry->IsRegistered<NotificationsConfiguration>());
    EXPECT_EQ(registry->Get<NotificationsConfiguration>(), nullptr);
    EXPECT_TRUE(Logged("The downloaded notifications_configuration can't be used: RaceMessages has no text"));

    NotificationsWorld world;
    // Runs the reminder commands on the provider's fallback: each must be schedulable, have a text
    // and not carry the remote title.
    for (const auto& command : world.Commands(std::make_shared<NotificationsConfigurationProvider>(registry))) {
        const NotificationData data = command->Execute();
        EXPECT_TRUE(data.Schedule);
        EXPECT_FALSE(data.Notification.Text.empty());
        EXPECT_NE(data.Notification.Title, "Remote");
    }
}

// Each value sent is taken over except scale_brc: 4 is sent, but the configuration reports 1.
TEST_F(StartupDownload, TheGenericLevelSettingIsTakenWithScaleOne) {
    std::map<std::string, std::string> paths = PublishAll();
    Start(Response(paths, R"({"generic_level_config": {"playon_cost": 700, "max_block_size": 8, "currency_reward": 12,
        "game_board_rotation": 30.5, "currency_reward_multiplier": 2, "is_hard": true, "trophy_count": 3, "scale_brc": 4}})"));
    ASSERT_TRUE(genericLevel->HasValue());
    const GenericLevelConfiguration& generic = genericLevel->Get();
    EXPECT_EQ(generic.PlayOnCost(), 700);
    EXPECT_EQ(generic.MaxBlockSize(), 8);
    EXPECT_EQ(generic.CurrencyReward(), 12);
    EXPECT_FLOAT_EQ(generic.GameBoardRotation(), 30.5f);
    EXPECT_EQ(generic.CurrencyRewardMultiplier(), 2);
    EXPECT_TRUE(generic.IsHard());
    EXPECT_EQ(generic.TrophyCount(), 3);
    EXPECT_FLOAT_EQ(generic.ScaleBRC(), 1.0f);
}

TEST_F(StartupDownload, MalformedSettingsAreLoggedAndTheDownloadsGoOn) {
    struct Case {
        const char* settings;
        bool debugMenu;
        bool genericSet;
    };
    // Types are taken strictly: "yes" is not true, and a cost given as the string "700" voids the
    // whole level setting. The two settings are independent, so an incomplete level setting
    // doesn't stop the debug menu from being enabled beside it.
    const std::vector<Case> cases = {
        {R"({"debug": {"enabled": true}})", true, false},
        {R"({"debug": {"enabled": false}})", false, false},
        {R"({"debug": {}})", false, false},
        {R"({"debug": 5})", false, false},
        {R"({"debug": {"enabled": "yes"}})", false, false},
        {R"({"generic_level_config": [1, 2]})", false, false},
        {R"({"generic_level_config": {"playon_cost": 700}, "debug": {"enabled": true}})", true, false},
        {R"({"generic_level_config": {"playon_cost": "700", "max_block_size": 8, "currency_reward": 12,
            "game_board_rotation": 0, "currency_reward_multiplier": 2, "is_hard": true, "trophy_count": 3}})", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        StartupWorld t;
        auto registry = t.Start(t.Response(t.PublishAll(), c.settings));
        EXPECT_EQ(t.debugMenuEnabled, c.debugMenu);
        EXPECT_EQ(t.genericLevel->HasValue(), c.genericSet);
        // The published 7 shows that a malformed setting did not stop the downloads.
        EXPECT_EQ(t.ScorePerChip(registry), 7);
    }
}

} // namespace
} // namespace Client::Runtime::Testing
