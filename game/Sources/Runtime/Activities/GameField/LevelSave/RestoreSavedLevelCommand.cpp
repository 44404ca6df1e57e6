/*
 * Copies a loaded record into the live states of the scene, the reverse of
 * SaveGameStateCommand::BuildRecord. Inject collects the states from the container, then Execute
 * writes each value into its state and passes over those that are absent. Counters are saved in
 * two parts, the value reached and the amount an unfinished turn still owed, and are joined here
 * because that turn is not played again.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelSave/RestoreSavedLevelCommand.h"

#include <string>
#include <string_view>

#include "engine/Core/Enum.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/ClampedArithmetic.h"

namespace Client::Runtime {
namespace {

// A saved counter plus what the interrupted turn still adds, stopped at the int range.
int Restored(int value, int addition, std::string_view key) {
    // A saved CurrentScore of 120 with a ScoreAddition of 30 comes back as 150. The text names the
    // counter for AddClamped.
    std::string what = "The saved level's ";
    what.append(key);
    return AddClamped(value, addition, what);
}

// The null check sits here so that a scene lacking one of the states can still restore the others.
template <typename T>
void Set(const std::shared_ptr<T>& state, auto value) {
    if (state) state->SetValue(value);
}

} // namespace

// Every pointer is assigned, so states passed to the constructor do not outlive a call to Inject.
void RestoreSavedLevelCommand::Inject(Engine::DiContainer& c) {
    States& s = m_states;
    s.OverrideNextHand = c.TryResolve<OverrideNextHandState>();
    s.Powerups = c.TryResolve<UsedPowerups>();
    s.UsedRevive = c.TryResolve<UsedReviveState>();
    s.UsedPlayOn = c.TryResolve<UsedPlayOnState>();
    s.UsedRvUnlock = c.TryResolve<UsedRvUnlockState>();
    s.GameStartTime = c.TryResolve<GameStartTimeState>();
    s.Score = c.TryResolve<LevelScoreState>();
    s.Coins = c.TryResolve<CollectCoinsState>();
    s.Gems = c.TryResolve<CollectGemsState>();
    s.HeartGems = c.TryResolve<CollectHeartGemsState>();
    s.StarGems = c.TryResolve<CollectStarGemsState>();
    s.Wood = c.TryResolve<NumOfRemovedWoodenPlanksState>();
    s.Eggs = c.TryResolve<CollectEggsState>();
    s.EggsBrown = c.TryResolve<CollectEggsBrownState>();
    s.SleepingTiles = c.TryResolve<CollectSleepingTileState>();
    s.Brc = c.TryResolve<BanksRefreshCountState>();
    s.Moves = c.TryResolve<LevelMovesState>();
    s.LastHand = c.TryResolve<LastHandState>();
    s.Stuck = c.TryResolve<Analytics::LevelStuckCountState>();
    s.Alarm = c.TryResolve<Analytics::AlarmCountState>();
    s.Progress = c.TryResolve<Analytics::LevelProgressAnalyticsInfo>();
}

void RestoreSavedLevelCommand::Execute(const SavedLevelConfiguration& saved) {
    const States& s = m_states;
    // An absent or empty name leaves the current override untouched instead of clearing it.
    if (saved.OverrideNextHand && !saved.OverrideNextHand->empty() && s.OverrideNextHand)
        s.OverrideNextHand->SetValue({saved.OverrideNextHand, false});
    if (s.Powerups) {
        for (const auto& [name, count] : saved.UsedPowerups) {
            // The names were written with Engine::Enum::ToString, so a booster whose text changes
            // loses its count from older saves. One unknown name does not stop the others.
            const auto type = Engine::Enum::Parse<BoosterType>(name);
            if (!type) {
                Engine::Log::Error("The saved level's used booster \"{}\" is no booster; it is left out", name);
                continue;
            }
            s.Powerups->Set(*type, count);
        }
    }
    Set(s.UsedRevive, saved.UsedRevive);
    Set(s.UsedPlayOn, saved.UsedPlayOn);
    Set(s.UsedRvUnlock, saved.UsedUnlockRv);
    // The shift is relative, so the start time must be set before this runs, and running it twice
    // counts the played time twice. With a start of 100 and 40 seconds played the start becomes
    // 60, and a save at 130 then records 70 seconds.
    if (s.GameStartTime) s.GameStartTime->SetValue(s.GameStartTime->Value() - saved.GameTime);
    Set(s.Score, Restored(saved.CurrentScore, saved.ScoreAddition, "CurrentScore"));
    Set(s.Coins, Restored(saved.CurrentCollectCoins, saved.GoldenCoinsAddition, "CurrentCollectCoins"));
    Set(s.Gems, Restored(saved.CurrentCollectGems, saved.GemsAddition, "CurrentCollectGems"));
    Set(s.HeartGems, Restored(saved.CurrentCollectHeartGems, saved.HeartGemsAddition, "CurrentCollectHeartGems"));
    Set(s.StarGems, Restored(saved.CurrentCollectStarGems, saved.StarGemsAddition, "CurrentCollectStarGems"));
    Set(s.Wood, Restored(saved.RemovedWoodenPlanks, saved.RemovedWoodAddition, "RemovedWoodenPlanks"));
    Set(s.Eggs, Restored(saved.CurrentCollectEggs, saved.EggAddition, "CurrentCollectEggs"));
    Set(s.EggsBrown, Restored(saved.CurrentCollectEggsBrown, saved.EggBrownAddition, "CurrentCollectEggsBrown"));
    Set(s.Brc, saved.BRCValue);
    Set(s.Moves, saved.CurrentMovesNum);
    Set(s.LastHand, saved.LastInvisibleHand);
    Set(s.SleepingTiles, Restored(saved.CurrentCollectSleepingTile, saved.SleepingTileAddition, "CurrentCollectSleepingTile"));
    // Both sides are checked because the save may lack the tracker and the scene may not bind it.
    if (saved.LevelStuckCountState && s.Stuck) s.Stuck->CopyFrom(*saved.LevelStuckCountState);
    if (saved.AlarmCountState && s.Alarm) s.Alarm->CopyFrom(*saved.AlarmCountState);
    if (saved.LevelProgressAnalytics && s.Progress) s.Progress->CopyFrom(*saved.LevelProgressAnalytics);
}

} // namespace Client::Runtime
