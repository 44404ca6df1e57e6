/*
 * Builds and sends the record for the end of a level, then up to two further journey events.
 * Execute reads the level number and mode, fills one payload through AddLevelKeys, AddGoals and
 * AddPepperBombs in that order, and hands it to the generic sender. What it reports comes from the
 * Sources gathered by Resolve, where most states may be null and then count as zero. The journey
 * events go out after the main record and carry no payload.
 */
#include "game/Sources/Runtime/Activities/GameField/Analytics/SendGameEndAnalyticsEventCommand.h"

#include <array>
#include <utility>

#include "engine/App/FrameTime.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeExtensions.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/AlarmCountState.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsEventBuilder.h"
#include "game/Sources/Runtime/System/Analytics/LevelProgressAnalyticsInfo.h"
#include "game/Sources/Runtime/System/Analytics/LevelStuckCountState.h"
#include "game/Sources/Runtime/System/State/InvisibleHandStates.h"

namespace Client::Runtime::Analytics {

using ::SolVendar::Analytics::PayloadValue;

namespace {

// Lets an optional state be read without a check at each call: a null pointer gives 0.
template <typename TState>
int Read(const std::shared_ptr<TState>& state) {
    return state ? state->Value() : 0;
}

const char* ReasonName(GameEndReason reason) {
    switch (reason) {
    case GameEndReason::Win: return "Win";
    case GameEndReason::Fail: return "Fail";
    case GameEndReason::Discontinue: return "Discontinue";
    case GameEndReason::Restart: return "Restart";
    }
    // A value outside the enum yields an empty reason instead of an exception, so the record is
    // still sent.
    return "";
}

} // namespace

// TryResolve leaves a pointer null when nothing is bound, which the readers below allow for. Now
// is not filled here, so a command built from this result takes its time from the frame clock.
SendGameEndAnalyticsEventCommand::Sources SendGameEndAnalyticsEventCommand::Sources::Resolve(Engine::DiContainer& c,
                                                                                            Engine::Ref<GameFieldView> field) {
    Sources s;
    s.Level = PlayedLevelAnalytics::Resolve(c);
    s.Counters = LevelAnalyticsCounters::Resolve(c);
    s.GameStartTime = c.TryResolve<GameStartTimeState>();
    s.Powerups = c.TryResolve<UsedPowerups>();
    s.RvUnlocks = c.TryResolve<UsedRvUnlockState>();
    s.PlayOns = c.TryResolve<UsedPlayOnState>();
    s.Revives = c.TryResolve<UsedReviveState>();
    s.Stuck = c.TryResolve<LevelStuckCountState>();
    s.Alarm = c.TryResolve<AlarmCountState>();
    s.Progress = c.TryResolve<LevelProgressAnalyticsInfo>();
    s.LastHand = c.TryResolve<LastHandState>();
    s.Field = std::move(field);
    return s;
}

void SendGameEndAnalyticsEventCommand::Execute(Reason reason) {
    const int number = m_s.Level.LevelNumber();
    const GameMode mode = m_s.Level.Mode();
    const bool journey = mode == GameMode::Journey;
    // Stays without a value outside the journey or when the number is not listed. For a listed
    // level 12 it holds the single name "Game_End_12".
    std::optional<std::vector<std::string>> attribution;
    if (journey && m_s.Level.Listed(&AnalyticsConfiguration::AppsflyerGameEndEventLevels, number)) {
        std::string name = Events::GameEnd;
        name.append("_").append(std::to_string(number));
        attribution.emplace(1, std::move(name));
    }
    // Fetched before anything is sent, so an error raised here leaves no partial report behind.
    const auto level = m_s.Level.Level();

    auto payload = MakeAnalyticsPayload();
    AddLevelKeys(*payload, *level, number);
    AddGoals(*payload, *level);
    // These two keys exist only outside the journey; without stored challenge data the progress is
    // reported as 0, not left out.
    if (!journey) {
        const auto& data = m_s.Level.Profile->DailyChallengeData();
        payload->Set("total_progress", PayloadValue(data ? data->RewardProgress() : 0));
        payload->Set("seed", PayloadValue(m_s.Level.Seed()));
    }
    AddPepperBombs(*payload);
    // The payload and attribution are moved into the record, so neither may be used after this
    // call.
    m_sender->Execute(EventBuilder::Record(Events::GameEnd, "reason", ReasonName(reason), GameModeName(mode), Screens::GameScreen,
                                           std::move(payload), std::move(attribution)));

    // Restart and Discontinue end here, as does every reason outside the journey.
    if (!journey || (reason != Reason::Win && reason != Reason::Fail)) return;
    if (m_s.Level.Listed(&AnalyticsConfiguration::AppsflyerJourneyGameEndEventLevels, number))
        SendJourneyEvent(Events::JourneyGameEnd, number, reason == Reason::Win ? "win" : "lose");
    // Independent of the check above: a win whose number is in both lists sends both journey
    // events, while a Fail can send only the first.
    if (reason == Reason::Win && m_s.Level.Listed(&AnalyticsConfiguration::AppsflyerJourneyLevelWonEventLevels, number))
        SendJourneyEvent(Events::JourneyLevelWon, number, "win");
}

// Fills the keys that describe the level and the attempt. The profile is dereferenced without a
// test, so it must be set, unlike the optional states.
void SendGameEndAnalyticsEventCommand::AddLevelKeys(AnalyticsPayload& payload, const LevelConfiguration& level, int number) const {
    const bool journey = m_s.Level.Mode() == GameMode::Journey;
    const PlayerProfile& profile = *m_s.Level.Profile;
    payload.Set("level_bank_id", journey ? AnalyticsValue(PayloadValue(level.BankId())) : m_s.Level.VariantId());
    // Both times are in seconds and must come from the same clock. A start of 12.0 and a now of
    // 75.5 give 63.5 s, sent as 63500. With no start state the start is 0, so the length becomes
    // the whole clock value.
    const float now = m_s.Now ? m_s.Now() : Engine::FrameTime::Current().Time();
    const float start = m_s.GameStartTime ? m_s.GameStartTime->Value() : 0.0f;
    payload.Set("game_length", PayloadValue((now - start) * 1000.0f));
    payload.Set("level", PayloadValue(number));
    // A level without an id still gets the key, with an empty value; the layout hash works the
    // same way.
    payload.Set("level_name", level.Id() ? AnalyticsValue(PayloadValue(*level.Id())) : std::nullopt);
    payload.Set("layout_hash", level.ContentHash() ? AnalyticsValue(PayloadValue(*level.ContentHash())) : std::nullopt);
    payload.Set("hard", PayloadValue(level.IsHard()));
    payload.Set("move_count", PayloadValue(LevelAnalyticsCounters::Read(m_s.Counters.Moves)));
    // Without the powerup state each of the three counts is 0.
    const auto used = [this](BoosterType type) { return m_s.Powerups ? m_s.Powerups->Count(type) : 0; };
    payload.Set("hammer_used", PayloadValue(used(BoosterType::Hammer)));
    payload.Set("hand_used", PayloadValue(used(BoosterType::Hand)));
    payload.Set("shuffle_used", PayloadValue(used(BoosterType::Shuffle)));
    payload.Set("adtile_used", PayloadValue(Read(m_s.RvUnlocks)));
    payload.Set("playon_used", PayloadValue(Read(m_s.PlayOns)));
    payload.Set("revive_used", PayloadValue(Read(m_s.Revives)));
    // The profile's number holds for the journey only and is replaced below in the other modes.
    int attempt = profile.LevelAttemptNumber;
    if (!journey) {
        const auto& data = profile.DailyChallengeData();
        // The lookup needs the data, its attempts table and the date state; if one is missing, or
        // the date has no entry, the pointer is null and the attempt counts as 1.
        const int* stored = data && data->LevelsAttempts && m_s.Level.DailyChallengeDate
                                ? data->LevelsAttempts->Find(m_s.Level.DailyChallengeDate->Value())
                                : nullptr;
        attempt = stored ? *stored : 1;
    }
    payload.Set("attempt", PayloadValue(attempt));

    // One copy feeds all ten stuck keys, so they describe the same moment; without the state a
    // default-constructed Data supplies them.
    const LevelStuckCountState::Data stuck = m_s.Stuck ? m_s.Stuck->Saved() : LevelStuckCountState::Data{};
    payload.Set("stuck_count", PayloadValue(stuck.Value));
    payload.Set("moves_to_first_stuck", PayloadValue(stuck.MovesToFirstStuck));
    payload.Set("chip_to_first_stuck", PayloadValue(stuck.ChipsToFirstStuck));
    payload.Set("screw_to_first_stuck", PayloadValue(stuck.WoodRemovesToFirstStuck));
    payload.Set("chickenegg_to_first_stuck", PayloadValue(stuck.EggsToFirstStuck));
    payload.Set("chickeneggbrown_to_first_stuck", PayloadValue(stuck.EggsBrownToFirstStuck));
    payload.Set("gems_to_first_stuck", PayloadValue(stuck.GemsToFirstStuck));
    payload.Set("sleeping_tile_to_first_stuck", PayloadValue(stuck.SleepingTileToFirstStuck));
    payload.Set("star_gems_to_first_stuck", PayloadValue(stuck.StarGemsToFirstStuck));
    payload.Set("heart_gems_to_first_stuck", PayloadValue(stuck.HeartGemsToFirstStuck));
    payload.Set("alarm_count", PayloadValue(Read(m_s.Alarm)));
    payload.Set("moves_to_first_alarm", PayloadValue(m_s.Alarm ? m_s.Alarm->MovesToFirstAlarm() : 0));
    // A plain pointer suffices, since m_s keeps the object alive for the whole call; when null,
    // the four milestones are 0.
    const LevelProgressAnalyticsInfo* progress = m_s.Progress.get();
    payload.Set("moves_to_10%_goal", PayloadValue(progress ? progress->MovesTo10PercentGoal() : 0));
    payload.Set("moves_to_25%_goal", PayloadValue(progress ? progress->MovesTo25PercentGoal() : 0));
    payload.Set("moves_to_50%_goal", PayloadValue(progress ? progress->MovesTo50PercentGoal() : 0));
    payload.Set("moves_to_90%_goal", PayloadValue(progress ? progress->MovesTo90PercentGoal() : 0));
    // Empty both when the state is missing and when it holds no hand, so the two cases look alike
    // in the record.
    const std::optional<std::string> lastHand = m_s.LastHand ? m_s.LastHand->Value() : std::nullopt;
    payload.Set("last_hand", lastHand ? AnalyticsValue(PayloadValue(*lastHand)) : std::nullopt);
    m_s.Level.AddChapterKeys(payload);
}

// Reports each goal the level really has, pairing its target with the count collected so far.
void SendGameEndAnalyticsEventCommand::AddGoals(AnalyticsPayload& payload, const LevelConfiguration& level) const {
    struct Goal {
        const char* kind;
        const char* goalKey;
        const char* collectedKey;
        int target;
        int collected;
    };
    const LevelAnalyticsCounters& c = m_s.Counters;
    using C = LevelAnalyticsCounters;
    // Row order matters: it fixes the order of the kinds in "goal_type", so moving a row changes
    // the text sent for levels with several goals. The chip row reports its count as
    // "collected_score", not under its kind.
    const std::array<Goal, 9> goals{{
        {"chip", "goal_chip", "collected_score", level.TargetScore(), C::Read(c.Score)},
        {"screw", "goal_screw", "collected_screw", level.TargetWoodPlanks(), C::Read(c.WoodPlanks)},
        {"chickenegg", "goal_chickenegg", "collected_chickenegg", level.TargetEggs(), C::Read(c.Eggs)},
        {"chickeneggbrown", "goal_chickeneggbrown", "collected_chickeneggbrown", level.TargetEggsBrown(), C::Read(c.EggsBrown)},
        {"coin", "goal_coin", "collected_coin", level.TargetCoins(), C::Read(c.Coins)},
        {"gems", "goal_gems", "collected_gems", level.TargetGems(), C::Read(c.Gems)},
        {"sleeping_tile", "goal_sleeping_tile", "collected_sleeping_tile", level.TargetSleepingTile(), C::Read(c.SleepingTile)},
        {"heart_gems", "goal_heart_gems", "collected_heart_gems", level.TargetHeartGems(), C::Read(c.HeartGems)},
        {"star_gems", "goal_star_gems", "collected_star_gems", level.TargetStarGems(), C::Read(c.StarGems)},
    }};
    std::string goalType;
    for (const Goal& goal : goals) {
        // A kind without a target is skipped even if some of it was collected.
        if (goal.target <= 0) continue;
        if (!goalType.empty()) goalType.append("_");
        goalType.append(goal.kind);
        // Set inside the loop, so the key is missing when no goal exists. With targets chip 50 and
        // gems 3 it is first "chip", then "chip_gems".
        payload.Set("goal_type", PayloadValue(goalType));
        payload.Set(goal.goalKey, PayloadValue(goal.target));
        payload.Set(goal.collectedKey, PayloadValue(goal.collected));
    }
}

// Sums the bombs over the board's cells. Cells with totals 3 and 2 and 1 and 2 bombs left give a
// count of 5 and 5 - 3 = 2 used.
void SendGameEndAnalyticsEventCommand::AddPepperBombs(AnalyticsPayload& payload) const {
    const GameFieldView* field = m_s.Field.Get();
    // A field reference that yields null, or a board with no cells, adds no bomb keys at all.
    if (!field || field->FieldCells().empty()) return;
    int total = 0;
    int left = 0;
    for (const auto& [coordinates, cell] : field->FieldCells()) {
        const CellView* view = cell.Get();
        // Either the cell's view or its bomb view may be absent; such cells are passed over.
        const PepperBombsView* bombs = view ? view->PepperBombsView().Get() : nullptr;
        if (!bombs) continue;
        total += bombs->Total();
        left += bombs->Current()->Value();
    }
    // Separates a board without bombs, which gets no keys, from one with unused bombs, which
    // reports 0 used.
    if (total <= 0) return;
    payload.Set("pepper_bombs_count", PayloadValue(total));
    payload.Set("pepper_bombs_used", PayloadValue(total - left));
}

// The number follows the name with no separator, unlike the main record's attribution name: level
// 12 gives "Journey_Game_End12". The same text serves as event name and as the only attribution
// name.
void SendGameEndAnalyticsEventCommand::SendJourneyEvent(const char* name, int number, const char* result) const {
    std::string event = name;
    event.append(std::to_string(number));
    m_sender->Execute(EventBuilder::Record(event, "result", result, GameModeName(m_s.Level.Mode()), std::nullopt, nullptr,
                                           std::vector<std::string>{event}));
}

} // namespace Client::Runtime::Analytics
