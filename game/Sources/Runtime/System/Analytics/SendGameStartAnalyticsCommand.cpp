/*
 * Assembles the start event for a level from the record that PlayedLevelAnalytics supplies and the
 * caller's status and source. The level is fetched before anything is built, so a failure there
 * leaves no half-made event. The targets are then read twice, once for a joined summary and once
 * for separate counts, and the mode decides which bank and seed keys are added. The finished
 * payload moves into one record for the generic sender.
 */
#include "game/Sources/Runtime/System/Analytics/SendGameStartAnalyticsCommand.h"

#include <array>
#include <utility>

#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsEventBuilder.h"

namespace Client::Runtime::Analytics {

using ::SolVendar::Analytics::PayloadValue;

// The results are reported values, not enumerator names: PlayOn becomes "play_on". A number
// outside the enum falls past the switch and gives an empty string.
const char* SendGameStartAnalyticsCommand::StartType(LevelPlayStatus status) {
    switch (status) {
    case LevelPlayStatus::New: return "New";
    case LevelPlayStatus::Continue: return "Continue";
    case LevelPlayStatus::Restart: return "Restart";
    case LevelPlayStatus::PlayOn: return "play_on";
    case LevelPlayStatus::Revive: return "Revive";
    }
    return "";
}

void SendGameStartAnalyticsCommand::Execute(EventData data) {
    const auto level = m_level.Level();
    // Level() clamps the index but this number does not, so past the end of the order the last
    // level's data goes out under a higher number.
    const int number = m_level.LevelNumber();
    const GameMode mode = m_level.Mode();

    using Goal = std::pair<const char*, int>;
    // The array order is the order of the names in goal_type. It differs from the order of the
    // counts below, and so do some names: "heart_gems" here, "goal_heart_gem" there.
    const std::array<Goal, 9> kinds{{{"chip", level->TargetScore()},
                                     {"screw", level->TargetWoodPlanks()},
                                     {"chickenegg", level->TargetEggs()},
                                     {"chickeneggbrown", level->TargetEggsBrown()},
                                     {"coin", level->TargetCoins()},
                                     {"heart_gems", level->TargetHeartGems()},
                                     {"star_gems", level->TargetStarGems()},
                                     {"gem", level->TargetGems()},
                                     {"sleeping_tile", level->TargetSleepingTile()}}};
    std::string goalType;
    for (const auto& [kind, target] : kinds) {
        if (target <= 0) continue;
        // The separator goes in only once a name is present, so targets of 100 chips and 3 coins
        // give "chip_coin" with no stray underscore.
        if (!goalType.empty()) goalType.append("_");
        goalType.append(kind);
    }

    auto payload = MakeAnalyticsPayload();
    payload->Set("level", PayloadValue(number));
    // A level without an id or hash keeps the key with an absent value.
    payload->Set("level_name", level->Id() ? AnalyticsValue(PayloadValue(*level->Id())) : std::nullopt);
    payload->Set("layout_hash", level->ContentHash() ? AnalyticsValue(PayloadValue(*level->ContentHash())) : std::nullopt);
    payload->Set("hard", PayloadValue(level->IsHard()));
    payload->Set("source", PayloadValue(data.Source));
    payload->Set("goal_type", PayloadValue(goalType));
    m_level.AddChapterKeys(*payload);
    // Level() throws for a mode other than these two, so the else branch means the daily
    // challenge. Both branches fill "level_bank_id", but from different sources.
    if (mode == GameMode::Journey) {
        payload->Set("level_bank_id", PayloadValue(level->BankId()));
    } else {
        payload->Set("seed", PayloadValue(m_level.Seed()));
        payload->Set("level_bank_id", m_level.VariantId());
    }
    const std::array<Goal, 9> counts{{{"goal_chip", level->TargetScore()},
                                      {"goal_sleeping_tile", level->TargetSleepingTile()},
                                      {"goal_screw", level->TargetWoodPlanks()},
                                      {"goal_chickenegg", level->TargetEggs()},
                                      {"goal_chickeneggbrown", level->TargetEggsBrown()},
                                      {"goal_coin", level->TargetCoins()},
                                      {"goal_gem", level->TargetGems()},
                                      {"goal_heart_gem", level->TargetHeartGems()},
                                      {"goal_star_gem", level->TargetStarGems()}}};
    // Targets of 0 or less get no key, which matches the test used for goal_type.
    for (const auto& [key, target] : counts)
        if (target > 0) payload->Set(key, PayloadValue(target));

    // Stays empty for an unlisted level, so the record carries no attribution names. A listed
    // level 5 gives the single name "Game_Start_5".
    std::optional<std::vector<std::string>> attribution;
    if (m_level.Listed(&AnalyticsConfiguration::AppsflyerGameStartEventLevels, number)) {
        std::string name = Events::GameStart;
        name.append("_").append(std::to_string(number));
        attribution.emplace(1, std::move(name));
    }
    m_sender->Execute(EventBuilder::Record(Events::GameStart, "Game_Start_Type", StartType(data.LevelPlayStatus), GameModeName(mode),
                                           Screens::GameScreen, std::move(payload), std::move(attribution)));
}

} // namespace Client::Runtime::Analytics
