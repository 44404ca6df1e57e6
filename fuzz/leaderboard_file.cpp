#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/Io/AtomicFile.h"
#include "engine/Math/Random.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "fuzz/FuzzSupport.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Global/UpdateGlobalLeaderboardCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardSaveFile.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeagueStandings.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/UpdateLeagueLeaderboardCommand.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace {

// A private folder for the run's one file, removed at exit.
struct Folder {
    std::filesystem::path path;
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "leaderboard-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) Fuzz::Fail("no temporary folder");
        path = pattern;
    }
    ~Folder() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
};

} // namespace

// "saved_leaderboard" as the start-up finds it: reading never throws; a table that reads holds
// at most one player's row in each table, the league standings and the global update (with its
// drift) run on it without an exception and keep it so, a league with the player's row gets
// true places, and what they leave writes, reads and writes again to the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Client::Runtime;
    const std::string_view text = Fuzz::Text(data, size);
    static const Folder folder;
    const LeaderboardSaveFile file(folder.path);
    if (!Engine::AtomicFile::Write(file.Path(), text)) Fuzz::Fail("the input could not be written");
    auto clock = std::make_shared<Engine::FakeClock>(Engine::DateTime(2024, 6, 1, 12, 0, 0, 0, Engine::DateTimeKind::Utc));
    Engine::ScopedClock scopedClock(clock);
    Engine::ScopedRandomSource random(std::make_shared<Engine::MersenneRandomSource>(1));
    std::shared_ptr<LeaderboardSave> save;
    try {
        save = file.Read();
    } catch (const std::exception& error) {
        Fuzz::Fail("reading the table threw", error.what());
    }
    if (!save) return 0;
    if (!LeaderboardSaveFile::Damage(*save).empty()) Fuzz::Fail("a damaged table was served", save->ToText());

    auto profile = std::make_shared<PlayerProfile>("Player");
    profile->SetCurrentLevel(12);
    profile->SetLeagueScore(7);
    auto configuration = std::make_shared<GlobalLeaderboardConfiguration>();
    configuration->DisplayedBotCountAroundPlayer = 5;
    configuration->MaxLevel = 3000;
    configuration->StartPlayerPosition = 5000;
    configuration->BotLevelSpread = 50;
    configuration->MinBotsCountBelowPlayer = 3;
    configuration->DailyUpdateBotsPercent = {10, 30};
    configuration->DailyUpdateBotsLevel = {1, 10};
    try {
        UpdateLeagueLeaderboardCommand standings;
        standings.m_playerProfile = profile;
        standings.m_leaderboardSave = save;
        standings.Execute();
        UpdateGlobalLeaderboardCommand global(profile, save, nullptr, configuration, nullptr,
                                              std::make_shared<MovePlayerToGlobalLeaderboardPositionState>());
        global.Execute();
        profile->SetCurrentLevel(13);
        global.Execute();
    } catch (const std::exception& error) {
        Fuzz::Fail("an update threw", error.what());
    }
    const LeagueRows& rows = save->PlayersLeague();
    if (LeagueStandings::Player(rows))
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->Position != static_cast<int>(rows.size() - i)) Fuzz::Fail("the standings left a false place", save->ToText());
    if (!LeaderboardSaveFile::Damage(*save).empty()) Fuzz::Fail("an update damaged the table", save->ToText());
    const std::string first = save->ToText();
    std::string error;
    const auto again = LeaderboardSave::Parse(first, error);
    if (!again) Fuzz::Fail("a written table does not read back", first, error);
    if (again->ToText() != first) Fuzz::Fail("a written table reads back changed", first, again->ToText());
    return 0;
}
