/*
 * Runs the race event on the RaceData kept in the player's profile, from the start of a stage to
 * the close of the event. StartRaceStage checks a plan, then creates the racers and marks the
 * stage started. Player and bot updates move racers and rank them; a racer who reaches the goal
 * ends the stage through WinRace or LoseRace, which set StageFinished and send the result.
 * FinishStage then turns that result into progress counters, and FinishRaceEvent clears them and
 * sets the cooldown. The stage configuration is looked up again from those counters on each use,
 * so it has to be read before they change.
 */
#include "game/Sources/Runtime/Activities/Race/RaceService.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Math/Random.h"
#include "engine/Time/Clock.h"
#include "game/Sources/Runtime/Activities/Bots/BotsTypeExtension.h"
#include "game/Sources/Runtime/Activities/Bots/Command/GenerateBotCommand.h"
#include "game/Sources/Runtime/Activities/Race/Command/RaceBotsCheckupCommand.h"
#include "game/Sources/Runtime/Activities/Race/Command/RaceBotsPromotionCommand.h"
#include "game/Sources/Runtime/Configuration/ClampedArithmetic.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/CalculateBetaDistributionCommand.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/RaceStageChoice.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/RandomUtils.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime {

namespace A = ::Client::Runtime::Analytics;
using ::SolVendar::Analytics::PayloadValue;

namespace {

// Texts sent in the analytics reports. Screen and EventType read the same but fill different
// fields, so one can change without the other.
constexpr const char* Screen = "Race";
constexpr const char* WinScreen = "Win_Screen";
constexpr const char* EventType = "Race";

Engine::DateTime Now() { return Engine::Clock::Get().UtcNow(); }

// A missing text becomes an empty value, so the key stays in the payload.
A::AnalyticsValue Text(const std::optional<std::string>& text) {
    return text ? A::AnalyticsValue(PayloadValue(*text)) : std::nullopt;
}

std::string Ref(const StageConfiguration& stage) { return stage.ConfigRef.value_or("<no config_ref>"); }

// "config_ref", "theming", "event_name": the tail of the event reports.
std::shared_ptr<A::AnalyticsPayload> EventPayload(const StageConfiguration* stage) {
    // A null stage is allowed: it leaves "config_ref" without a value and the other two entries as
    // they are.
    return A::MakeAnalyticsPayload({{"config_ref", stage ? Text(stage->ConfigRef) : std::nullopt},
                                    {"theming", PayloadValue("unthemed")},
                                    {"event_name", PayloadValue("Race")}});
}

} // namespace

// What StartRaceStage checks before it changes anything.
struct RaceService::StartPlan {
    Current current;
    // One entry per bot, used up in order as the racers are created.
    std::vector<std::string> botTypes;
    std::shared_ptr<const BotNamesConfiguration> names;
    // The stage's seconds, cut to the time the event has left.
    int length = 0;
};

// Builds the senders over one shared generic sender. The values are given by position, so their
// order must follow the fields of Analytics.
RaceService::Analytics RaceService::Analytics::Over(const std::shared_ptr<A::SendGenericAnalyticsEventCommand>& sender,
                                                    const std::shared_ptr<PlayerProfile>& profile) {
    return {std::make_shared<A::SendObjectiveStartAnalyticsEventCommand>(sender),
            std::make_shared<A::SendObjectiveProgressAnalyticsEventCommand>(sender),
            std::make_shared<A::SendObjectiveCompleteAnalyticsEventCommand>(sender),
            std::make_shared<A::SendObjectiveEndAnalyticsEventCommand>(sender),
            std::make_shared<A::SendEventCompleteAnalyticsEventCommand>(sender, profile),
            std::make_shared<A::SendEventEndAnalyticsEventCommand>(sender, profile),
            std::make_shared<A::SendCurrencyTransactionAnalyticsEventCommand>(sender, profile),
            std::make_shared<A::SendBoosterUpdateAnalyticsEventCommand>(sender, profile),
            std::make_shared<A::SendInfiniteLivesUpdateAnalyticsEventCommand>(sender, profile)};
}

RaceService::RaceService(Collaborators collaborators) : m_(std::move(collaborators)) {}

// Creates the data on first use, so callers get a reference that is always valid. It can be const
// because the write goes through the profile pointer, not into the service itself.
RaceData& RaceService::Race() const {
    if (!m_.profile->RaceData) m_.profile->RaceData = std::make_shared<RaceData>();
    return *m_.profile->RaceData;
}

// Chooses afresh on each call from the active configuration and the race counters. Either result
// may be null, and a call made after the counters moved can give a different stage.
RaceService::Current RaceService::CurrentStage() const {
    Current current;
    current.configuration = m_.configuration->ActiveConfiguration();
    current.stage = RaceStageChoice::Current(current.configuration.get(), Race());
    return current;
}

// Repairs a saved state at start-up: a started stage whose snapshot file is gone is reset. The
// error_code form of exists reports trouble without throwing.
void RaceService::Initialize() {
    std::error_code error;
    if (Race().StageStarted && !std::filesystem::exists(m_.folder / RaceConfigurationProvider::FileName, error)) {
        Engine::Log::Warning("Race: a stage is marked started without its configuration snapshot; it is reset");
        ResetEvent();
    }
}

// Drops the running stage but not the event: EventStarted, the counters and CurrentRaceStage stay
// as they were. FinishStage ends with this call too.
void RaceService::ResetEvent() {
    RaceData& race = Race();
    race.StageStarted = false;
    race.StageFinished = false;
    m_.configuration->ClearSavedConfiguration();
}

// Gathers all that a start can fail on and leaves the race's flags and counters alone, so a
// refusal needs no undo. A false result means the plan may be only partly filled.
bool RaceService::PlanStart(StartPlan& plan) const {
    const RaceData& race = Race();
    plan.current = CurrentStage();
    const StageConfiguration* stage = plan.current.stage;
    if (!stage) {
        Engine::Log::Error("Race: no stage is offered; the stage is not started");
        return false;
    }
    if (race.StageStarted) {
        Engine::Log::Warning("Race: stage {} is started already; the start is refused", Ref(*stage));
        return false;
    }
    const Engine::DateTime now = Now();
    // Before the first stage the event has no start time, so now stands in and the elapsed time is
    // 0.
    const Engine::DateTime eventStart = race.EventStarted ? race.EventStartTime : now;
    const double elapsed = std::trunc((now - eventStart).TotalSeconds());
    // The shorter of the stage's duration and the event's remaining time. With a stage of 900 s,
    // an event of 3600 s and 3000.7 s gone, elapsed is cut to 3000 and the length is 600. The
    // clamp comes before the cast because converting a double outside the range of int is
    // undefined.
    plan.length = static_cast<int>(std::clamp(std::min<double>(stage->StageDuration, plan.current.configuration->Duration - elapsed),
                                              static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
    if (plan.length <= 0) {
        Engine::Log::Warning("Race: the event has no time left for stage {}; the start is refused", Ref(*stage));
        return false;
    }
    if (stage->BotsNumber < MinimumBots) {
        Engine::Log::Error("Race: stage {} asks for {} bots, below {}; the start is refused", Ref(*stage), stage->BotsNumber, MinimumBots);
        return false;
    }
    plan.names = m_.names ? m_.names->Get() : nullptr;
    // Names are read by racer key, and keys run from 0 to BotsNumber with one of them the
    // player's. Four bots thus need five names, although the entry at the player's key goes
    // unused.
    const std::size_t namesNeeded = static_cast<std::size_t>(stage->BotsNumber) + 1;
    if (!plan.names || plan.names->Names.size() < namesNeeded) {
        Engine::Log::Error("Race: stage {} needs {} bot names, {} are configured; the start is refused", Ref(*stage), namesNeeded,
                           plan.names ? plan.names->Names.size() : 0);
        return false;
    }
    const auto behaviour = m_.behaviour ? m_.behaviour->Get() : nullptr;
    const BotsMix* table = nullptr;
    if (behaviour && !behaviour->RaceBotTypes.empty()) {
        // A stage with no bot type, or with one the table does not hold, falls back to the first
        // mix. The start fails only if there are no mixes at all.
        table = stage->BotType ? behaviour->RaceBotTypes.Find(*stage->BotType) : nullptr;
        if (!table) table = &behaviour->RaceBotTypes[0].second;
    }
    if (!table) {
        Engine::Log::Error("Race: stage {} has no race bot types; the start is refused", Ref(*stage));
        return false;
    }
    plan.botTypes = BotsTypeExtension::GetBotsBasedOnWeight(*table, stage->BotsNumber);
    // StartRaceStage takes one type for each bot without a bounds check, so a short list has to be
    // refused here.
    if (static_cast<int>(plan.botTypes.size()) < stage->BotsNumber) {
        Engine::Log::Error("Race: the bot types of stage {} give {} of {} bots; the start is refused", Ref(*stage), plan.botTypes.size(),
                           stage->BotsNumber);
        return false;
    }
    return true;
}

// Nothing is changed until the plan has passed. From there the steps run in order: event, stage,
// racers, head start, started flag, start reward, report.
void RaceService::StartRaceStage() {
    StartPlan plan;
    if (!PlanStart(plan)) return;
    const StageConfiguration& stage = *plan.current.stage;
    RaceData& race = Race();
    const Engine::DateTime now = Now();
    // Only the first stage of an event sets the start time. Later stages keep it, and PlanStart
    // measures their remaining time from it.
    if (!race.EventStarted) {
        m_.configuration->SaveActiveConfiguration();
        race.EventStarted = true;
        race.EventStartTime = now;
    }
    // Once set, the flag lasts until FinishRaceEvent, even if the player passes the first-time
    // stage in between.
    if (!race.FtuePassed) race.RaceIncludeFtueStage = true;

    const int level = m_.profile->CurrentLevel();
    // The stage is given the planned length, not the configured duration, and starts with no
    // racers. A stage without a win reward gets an empty map.
    race.CurrentRaceStage = std::make_shared<RaceStage>(now, plan.length, level, stage.WinReward.value_or(RewardsMap{}),
                                                        OrderedMap<int, std::shared_ptr<RacerData>>{}, level);
    // Counts starts since the last win; FinishStage sets it back to 0 only when the player has
    // won.
    race.StageAttempts = AddClamped(race.StageAttempts, 1, "race attempts");
    race.StageFinished = false;

    // Number of bots with a head start. In the default rounding mode halves go to the even number:
    // a part of 0.5 gives 2 of 5 bots (from 2.5) and 2 of 3 (from 1.5). A negative part gives 0,
    // and a part above 1 is held to the number of bots.
    const float share = std::nearbyint(stage.BotsHandicapPart * static_cast<float>(plan.botTypes.size()));
    const int headStart = share > 0.0f ? static_cast<int>(std::min(share, static_cast<float>(plan.botTypes.size()))) : 0;
    // Shuffled once per start, so reading by key gives each bot a different entry in a new order.
    const OrderedMap<std::string, BotEntityConfiguration> names = RandomUtils::ShuffleDictionary(plan.names->Names);
    auto& racers = race.CurrentRaceStage->Racers;
    std::size_t nextType = 0;
    // One pass more than there are bots, for the player. nextType advances only for bots, so the
    // player's key uses up no type and the list fits exactly.
    for (int key = 0; key <= stage.BotsNumber; ++key) {
        auto racer = std::make_shared<RacerData>();
        if (key == PlayerKey) {
            racer->IsPlayer = true;
        } else {
            const auto& [id, entry] = names[static_cast<std::size_t>(key)];
            racer->BotSaveModel = std::make_shared<BotSaveModel>(m_.generateBot->Execute(id, entry, plan.botTypes[nextType++]));
        }
        racers.Append(key, std::move(racer));
    }

    const int period = stage.BotsCheckPeriod;
    // The period divides below, so zero must not get past this test; the race still starts without
    // a head start.
    if (period >= 1) {
        // Whole checks in the configured duration; the division drops the rest, so 1000 s at 300 s
        // gives 3.
        const int checks = stage.StageDuration / period;
        std::vector<std::pair<int, int>> order; // draw, key
        for (const auto& [key, racer] : racers)
            if (!racer->IsPlayer) order.emplace_back(Engine::Random::Range(0, static_cast<int>(racers.size())), key);
        // Sorting on the random draws picks the bots by chance. Equal draws are possible, and the
        // stable sort then leaves those bots in key order.
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        RaceBotsPromotionCommand::Racers chosen;
        for (int i = 0; i < headStart && i < static_cast<int>(order.size()); ++i)
            chosen.Append(order[static_cast<std::size_t>(i)].second, *racers.Find(order[static_cast<std::size_t>(i)].second));
        // The repeat multiplier scales only the base speed-up, and the added part comes on top:
        // 0.1 + 0.5 * 0.2 gives 0.2.
        const float speedUp = stage.BotsSpeedUpRepeatAdd + stage.BotsSpeedUp * stage.BotsSpeedUpRepeatMultiplier;
        m_.promotion->Execute(chosen, m_.beta->Execute(checks, period, stage.StageDuration), 0, stage.BotsHandicapSize, speedUp,
                              stage.StageDuration);
    } else {
        Engine::Log::Warning("Race: stage {} has a check period of {} s; the bots get no head start", Ref(stage), period);
    }

    // Set only now that the racers are complete, so a started stage has its full field.
    race.StageStarted = true;
    if (stage.StartReward && !stage.StartReward->empty()) CollectRewards(*stage.StartReward);

    // The stage number counts from 1: with two stages passed, the third is reported. StageAttempts
    // was raised above, so the first try is reported as attempt 1.
    A::ObjectiveAnalyticsEventData start;
    start.ScreenName = Screen;
    start.AdditionalPayload = A::MakeAnalyticsPayload({{"objective", PayloadValue(1)},
                                                       {"config_ref", Text(stage.ConfigRef)},
                                                       {"theming", PayloadValue("unthemed")},
                                                       {"event_name", PayloadValue("Race")},
                                                       {"stage_number", PayloadValue(AddClamped(race.PassedStagesCount, 1, "race stage number"))},
                                                       {"bots", Text(stage.BotType)},
                                                       {"attempt", PayloadValue(race.StageAttempts)}});
    m_.analytics.objectiveStart->Execute(std::move(start));
}

// Matches rewards by their id text: the new balance is written to the profile first and reported
// after. The currency and booster sums go through AddClamped so that a large reward cannot
// overflow them. An unknown id is logged and does not stop the rest.
RewardsMap RaceService::CollectRewards(const RewardsMap& rewards) {
    RewardsMap granted;
    PlayerProfile& profile = *m_.profile;
    // Shared report for the three boosters, which differ only in type and amount; the caller must
    // have changed the balance already.
    const auto booster = [&](BoosterType type, int amount) {
        m_.analytics.booster->Execute({amount, Screen, type, GameMode::Journey, -1, nullptr, "race"});
    };
    for (const auto& [id, amount] : rewards) {
        if (id == "coins") {
            profile.SetSoftCurrency(AddClamped(profile.SoftCurrency(), amount, "race coins"));
            m_.analytics.currency->Execute(A::CurrencyTransactionAnalyticsEventData(amount, std::nullopt, Screen, "race_reward", nullptr,
                                                                                    GameMode::Journey, "race"));
        } else if (id == "infinite_life") {
            profile.AddInfiniteLives(amount);
            m_.analytics.infiniteLives->Execute({Screen, -1, amount, nullptr, GameMode::Journey, "race"});
        } else if (id == "powerup_hammer") {
            profile.SetHammerPowerupsNumber(AddClamped(profile.HammerPowerupsNumber(), amount, "race hammers"));
            booster(BoosterType::Hammer, amount);
        } else if (id == "powerup_hand") {
            profile.SetHandPowerupsNumber(AddClamped(profile.HandPowerupsNumber(), amount, "race hands"));
            booster(BoosterType::Hand, amount);
        } else if (id == "powerup_shuffle") {
            profile.SetShufflePowerupsNumber(AddClamped(profile.ShufflePowerupsNumber(), amount, "race shuffles"));
            booster(BoosterType::Shuffle, amount);
        } else {
            Engine::Log::Error("Reward {} not implemented", id);
        }
        granted.Set(id, amount);
    }
    return granted;
}

// Moves one racer a single step and ends the stage if that step reaches the goal. An unknown racer
// or a missing configuration is logged and changes nothing.
void RaceService::IncrementRacerPosition(int racerId) {
    RaceData& race = Race();
    const std::shared_ptr<RaceStage>& stage = race.CurrentRaceStage;
    if (!stage) return;
    auto& winners = stage->WinnersIds;
    // A racer who is in already takes no more steps, which also keeps an id from being listed
    // twice.
    if (std::find(winners.begin(), winners.end(), racerId) != winners.end()) return;
    std::shared_ptr<RacerData>* racer = stage->Racers.Find(racerId);
    const StageConfiguration* configuration = CurrentStage().stage;
    if (!racer || !*racer || !configuration) {
        Engine::Log::Error("Race: no racer {} or no stage configuration; no step", racerId);
        return;
    }
    RacerData& data = **racer;
    // The step is held at the goal. With 10 levels to win, a racer at 9 moves to 10 and is added
    // to the winners in the same call.
    if (data.CurrentRacePosition < configuration->WinCompleteLevels) data.CurrentRacePosition += 1;
    if (data.CurrentRacePosition >= configuration->WinCompleteLevels) {
        // Must come before WinRace or LoseRace: both rank the racers and report, and ranking gives
        // a finisher its place by its position in this list.
        winners.push_back(racerId);
        if (data.IsPlayer) WinRace();
        else LoseRace();
    }
    // Written after the stage may have ended. That does not affect the ranking done there, since a
    // finisher is placed by the winners list and not by its time.
    data.LastPositionUpdateTime = Now();
}

// Gives winners the first places in the order they finished and ranks the others behind them. With
// bot 3 in the winners, and the player and another bot both at 5, bot 3 is first, the player
// second and the other bot third.
void RaceService::UpdatePlaces() {
    const std::shared_ptr<RaceStage>& stage = Race().CurrentRaceStage;
    if (!stage) return;
    const auto& winners = stage->WinnersIds;
    std::vector<RacerData*> others;
    for (const auto& [key, racer] : stage->Racers)
        if (racer && std::find(winners.begin(), winners.end(), key) == winners.end()) others.push_back(racer.get());
    // Further along comes first; on equal positions the player goes ahead of the bots, and among
    // bots the one that got there earlier. The stable sort leaves full ties in the order of the
    // racer map.
    std::stable_sort(others.begin(), others.end(), [](const RacerData* a, const RacerData* b) {
        if (a->CurrentRacePosition != b->CurrentRacePosition) return a->CurrentRacePosition > b->CurrentRacePosition;
        if (a->IsPlayer != b->IsPlayer) return a->IsPlayer;
        return a->LastPositionUpdateTime < b->LastPositionUpdateTime;
    });
    // Places start at 1, so the first of the others gets the number of winners plus one.
    int place = static_cast<int>(winners.size());
    for (RacerData* racer : others) racer->MyPlace = ++place;
    for (std::size_t i = 0; i < winners.size(); ++i)
        if (auto* racer = stage->Racers.Find(winners[i]); racer && *racer) (*racer)->MyPlace = static_cast<int>(i) + 1;
}

// Reads MyPlace as last stored, so UpdatePlaces has to run before it or the report shows old
// places.
std::shared_ptr<A::AnalyticsPayload> RaceService::ResultPayload() const {
    const RaceData& race = Race();
    const StageConfiguration* stage = CurrentStage().stage;
    auto payload = A::MakeAnalyticsPayload({{"config_ref", stage ? Text(stage->ConfigRef) : std::nullopt},
                                            {"objective", PayloadValue(1)},
                                            {"progress", PayloadValue(m_.profile->CurrentLevel())},
                                            {"theming", PayloadValue("unthemed")},
                                            {"event_name", PayloadValue("Race")},
                                            {"stage_number", PayloadValue(AddClamped(race.PassedStagesCount, 1, "race stage number"))}});
    // Stays 0 if there is no stage or no player among the racers; real places start at 1.
    int playerPlace = 0;
    std::vector<int> botPlaces;
    if (race.CurrentRaceStage)
        for (const auto& [key, racer] : race.CurrentRaceStage->Racers) {
            if (!racer) continue;
            if (racer->IsPlayer) playerPlace = racer->MyPlace;
            else botPlaces.push_back(racer->MyPlace);
        }
    payload->Set("race_position", PayloadValue(playerPlace));
    payload->Set("bots", stage ? Text(stage->BotType) : std::nullopt);
    // The report has four bot fields whatever the field size. With three bots the fourth is sent
    // without a value, and bots past the fourth in map order are left out.
    for (std::size_t i = 0; i < 4; ++i)
        payload->Set("bot_" + std::to_string(i + 1) + "_position", i < botPlaces.size() ? A::AnalyticsValue(PayloadValue(botPlaces[i])) : std::nullopt);
    return payload;
}

// Moves the player one step per call, and does nothing once the stage is finished.
void RaceService::UpdatePlayerRacer() {
    RaceData& race = Race();
    if (race.StageFinished || !race.CurrentRaceStage) return;
    IncrementRacerPosition(PlayerKey);
    UpdatePlaces();
    race.CurrentRaceStage->PlayerLevelInRace = m_.profile->CurrentLevel();
    // If that step ended the stage, WinRace has already sent its own report, so no progress report
    // follows.
    if (race.StageFinished) return;
    A::ObjectiveAnalyticsEventData progress;
    progress.ScreenName = WinScreen;
    progress.AdditionalPayload = ResultPayload();
    m_.analytics.objectiveProgress->Execute(std::move(progress));
}

// Ranks after the checkup, so that any positions it changed are counted. A finished stage is left
// as it was.
void RaceService::UpdateBotRacers() {
    if (Race().StageFinished) return;
    m_.checkup->Execute();
    UpdatePlaces();
}

// Ends the stage and reports it; the counters and the next stage wait for FinishStage, which finds
// the winner again from WinnersIds.
void RaceService::WinRace() {
    Race().StageFinished = true;
    UpdatePlaces();
    A::ObjectiveAnalyticsEventData complete;
    complete.ScreenName = WinScreen;
    complete.AdditionalPayload = ResultPayload();
    m_.analytics.objectiveComplete->Execute(std::move(complete));
}

// Serves both ways to lose, a bot that reaches the goal and a stage whose time has run out.
void RaceService::LoseRace() {
    Race().StageFinished = true;
    UpdatePlaces();
    A::ObjectiveEndAnalyticsEventData end;
    end.AdditionalPayload = ResultPayload();
    m_.analytics.objectiveEnd->Execute(std::move(end));
}

// Running out of time counts as a loss, whatever the player's place.
void RaceService::EndRaceByTimer() {
    LoseRace();
    const Current current = CurrentStage();
    const RaceData& race = Race();
    if (!current.configuration) return;
    // The event's end is reported only if the whole event is over as well. With a duration of 3600
    // s, a stage that ends 3000 s after the event began sends the loss alone.
    if (Now() - race.EventStartTime > Engine::TimeSpan::FromSeconds(current.configuration->Duration))
        m_.analytics.eventEnd->Execute(A::EventEndAnalyticsEventData(EventType, current.configuration->EventId.value_or(""), "",
                                                                     EventPayload(current.stage), GameMode::Journey));
}

// Books the result and makes room for the next stage. Configuration and stage are taken first,
// because the counters changed below decide which stage counts as current.
void RaceService::FinishStage() {
    RaceData& race = Race();
    const Current current = CurrentStage();
    const std::shared_ptr<RaceStage>& stage = race.CurrentRaceStage;
    // A win means that the player's id is in WinnersIds; a first place held when time ran out is
    // not enough.
    bool playerWon = false;
    if (stage)
        for (int key : stage->WinnersIds)
            if (const auto* racer = stage->Racers.Find(key); racer && *racer && (*racer)->IsPlayer) playerWon = true;
    if (current.configuration && current.configuration->RegularStages) {
        const auto& regular = *current.configuration->RegularStages;
        const long nonRepeating = std::count_if(regular.begin(), regular.end(), [](const StageConfiguration& s) { return !s.StageRepeat; });
        // The index counts from 0 and is compared before it moves on: with three stages that do
        // not repeat, the match comes at index 2, the last of them.
        if (nonRepeating == static_cast<long>(race.CurrentStageIndex) + 1) {
            A::EventCompleteAnalyticsEventData complete;
            complete.EventType = EventType;
            complete.EventId = current.configuration->EventId.value_or("");
            complete.ScreenName = Screen;
            complete.ArgumentType = "event_id";
            complete.GameMode = GameMode::Journey;
            complete.AdditionalPayload = EventPayload(current.stage);
            m_.analytics.eventComplete->Execute(std::move(complete));
        }
    }
    const bool repeat = current.stage && current.stage->StageRepeat;
    // Only a won stage that does not repeat moves the index on; after a loss or a repeating stage
    // it stays.
    if (current.stage && !repeat && playerWon) race.CurrentStageIndex = AddClamped(race.CurrentStageIndex, 1, "race stage index");
    // After a loss the passed count and the attempts are kept, so the next start of the stage is
    // reported as a further attempt.
    if (playerWon) {
        race.PassedStagesCount = AddClamped(race.PassedStagesCount, 1, "race stages passed");
        race.FtuePassed = true;
        race.StageAttempts = 0;
    }
    // Grows only while a repeating stage is current; otherwise it goes back to 1, the value
    // FinishRaceEvent sets too.
    race.StageStartsCount = repeat ? AddClamped(race.StageStartsCount, 1, "race stage starts") : 1;
    race.StageStarted = false;
    race.StageFinished = false;
    race.StageFinishTime = Now();
    race.JoinRaceStageNotificationShown = false;
    // Clears the saved configuration, so it comes after the last use of what was read from it.
    ResetEvent();
}

// Takes the event back to its beginning. FtuePassed is kept, so the first-time stage stays passed
// for later events.
void RaceService::FinishRaceEvent() {
    RaceData& race = Race();
    const auto configuration = m_.configuration->ActiveConfiguration();
    if (!configuration) Engine::Log::Warning("Race: no configuration in force; the event closes without a cooldown");
    race.PassedStagesCount = 0;
    race.StageAttempts = 0;
    race.CurrentStageIndex = 0;
    // With this off, the next StartRaceStage saves the configuration and sets a new start time.
    race.EventStarted = false;
    race.EventStartAnalyticsSent = false;
    race.JoinRaceEventNotificationShown = false;
    // The cooldown runs from this call, not from the event's planned end. Without a configuration
    // it is 0 s, so the next race is available at once.
    race.NextRaceAvailableTime = Now() + Engine::TimeSpan::FromSeconds(configuration ? configuration->CooldownInterval : 0);
    race.RaceIncludeFtueStage = false;
    race.StageStartsCount = 1;
}

// The node holds a shared pointer to the service, which keeps it alive as long as the node. The
// service must itself be owned by a shared_ptr, or shared_from_this throws. The operation runs
// when the node does, not when it is made.
std::shared_ptr<BehaviorTree::INode> RaceService::AsNode(void (RaceService::*operation)()) {
    return std::make_shared<BehaviorTree::ActionNode>([self = shared_from_this(), operation] { ((*self).*operation)(); });
}

// Each call makes a new node, and the operations return nothing, so a refused start is seen only
// in the log and in StageStarted.
std::shared_ptr<BehaviorTree::INode> RaceService::StartRaceAsNode() { return AsNode(&RaceService::StartRaceStage); }
std::shared_ptr<BehaviorTree::INode> RaceService::UpdateBotRacersAsNode() { return AsNode(&RaceService::UpdateBotRacers); }
std::shared_ptr<BehaviorTree::INode> RaceService::UpdatePlayerRacerAsNode() { return AsNode(&RaceService::UpdatePlayerRacer); }
std::shared_ptr<BehaviorTree::INode> RaceService::FinishStageAsNode() { return AsNode(&RaceService::FinishStage); }
std::shared_ptr<BehaviorTree::INode> RaceService::FinishRaceEventAsNode() { return AsNode(&RaceService::FinishRaceEvent); }
std::shared_ptr<BehaviorTree::INode> RaceService::EndRaceByTimerByTimerAsNode() { return AsNode(&RaceService::EndRaceByTimer); }
std::shared_ptr<BehaviorTree::INode> RaceService::ResetEventAsNode() { return AsNode(&RaceService::ResetEvent); }

} // namespace Client::Runtime
