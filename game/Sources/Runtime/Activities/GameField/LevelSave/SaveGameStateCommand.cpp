/*
 * Takes a snapshot of the running level and hands it to the writer of the current mode. Execute
 * first checks that the level is not closed, then BuildRecord reads the board, the hand and the
 * bound states, and the writer stores the result. The level itself is rebuilt with the present
 * board as its starting field, so loading it needs no replay of past turns.
 * RestoreSavedLevelCommand reads the counters back, so a field added to the record here usually
 * needs its counterpart there.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelSave/SaveGameStateCommand.h"

#include <string>

#include "engine/App/FrameTime.h"
#include "engine/Core/Enum.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipView.h"
#include "game/Sources/Runtime/Configuration/CellConfigurationExtensions.h"

namespace Client::Runtime {
namespace {

// A missing state reads as a value-initialised result, 0 for a number, so one absent counter does
// not stop the save.
template <typename T>
auto Read(const std::shared_ptr<T>& state) -> decltype(state->Value()) {
    return state ? state->Value() : decltype(state->Value()){};
}

// The separator keeps positions apart that would otherwise run together: (1, 12) gives "1.12" and
// (11, 2) gives "11.2".
std::string PlanksKey(const FieldCoordinates& c) {
    std::string key = std::to_string(c.X);
    return key.append(".").append(std::to_string(c.Y));
}

// The level's cell at a position; none when the level has no cell there.
const CellConfiguration* LevelCell(const LevelConfiguration& level, const FieldCoordinates& c) {
    if (!level.Field()) return nullptr;
    // Cells without a position are skipped before the array is read, and the first match wins.
    for (const CellConfiguration& cell : level.Field()->Cells())
        if (cell.Position && (*cell.Position)[0] == c.X && (*cell.Position)[1] == c.Y) return &cell;
    return nullptr;
}

// A slot's chips, bottom first; an empty or missing slot gives none.
ChipArray SlotChips(const Engine::Ref<ChipsBankView>& slot) {
    ChipArray chips;
    if (!slot || !slot->ChipsStackView()) return chips;
    // The view lists its chips from the top down, so the collected colours are reversed on return:
    // top to bottom A, B, C is saved as C, B, A.
    for (const Engine::Ref<ChipView>& chip : slot->ChipsStackView()->Chips()) chips.push_back(chip->ChipColor());
    return ChipArray(chips.rbegin(), chips.rend());
}

} // namespace

// Replaces the whole set of states, including those given to the constructor; the slots, the
// writer and the clock stay as constructed.
void SaveGameStateCommand::Inject(Engine::DiContainer& c) {
    States& s = m_states;
    s.Level = c.TryResolve<LevelConfiguration>();
    s.FieldModel = c.TryResolve<CurrentFieldModeState>();
    s.Score = c.TryResolve<LevelScoreState>();
    s.Coins = c.TryResolve<CollectCoinsState>();
    s.Gems = c.TryResolve<CollectGemsState>();
    s.HeartGems = c.TryResolve<CollectHeartGemsState>();
    s.StarGems = c.TryResolve<CollectStarGemsState>();
    s.SleepingTiles = c.TryResolve<CollectSleepingTileState>();
    s.Wood = c.TryResolve<NumOfRemovedWoodenPlanksState>();
    s.Eggs = c.TryResolve<CollectEggsState>();
    s.EggsBrown = c.TryResolve<CollectEggsBrownState>();
    s.ScoreAddition = c.TryResolve<CalculatedScoreAdditionState>();
    s.WoodAddition = c.TryResolve<CalculatedWoodAdditionState>();
    s.EggsAddition = c.TryResolve<CalculatedEggsAdditionState>();
    s.EggsBrownAddition = c.TryResolve<CalculatedEggsBrownAdditionState>();
    s.SleepingTileAddition = c.TryResolve<CalculatedSleepingTileAdditionState>();
    s.CoinsAddition = c.TryResolve<GoldenCoinsAdditionState>();
    s.GemsAddition = c.TryResolve<GemsAdditionState>();
    s.HeartGemsAddition = c.TryResolve<HeartGemsAdditionState>();
    s.StarGemsAddition = c.TryResolve<StarGemsAdditionState>();
    s.Moves = c.TryResolve<LevelMovesState>();
    s.Brc = c.TryResolve<BanksRefreshCountState>();
    s.OverrideNextHand = c.TryResolve<OverrideNextHandState>();
    s.LastHand = c.TryResolve<LastHandState>();
    s.Powerups = c.TryResolve<UsedPowerups>();
    s.UsedRvUnlock = c.TryResolve<UsedRvUnlockState>();
    s.UsedRevive = c.TryResolve<UsedReviveState>();
    s.UsedPlayOn = c.TryResolve<UsedPlayOnState>();
    s.GameStartTime = c.TryResolve<GameStartTimeState>();
    s.Stuck = c.TryResolve<Analytics::LevelStuckCountState>();
    s.Alarm = c.TryResolve<Analytics::AlarmCountState>();
    s.Progress = c.TryResolve<Analytics::LevelProgressAnalyticsInfo>();
    s.TurnResult = c.TryResolve<FieldChangesResultState>();
    s.Profile = c.TryResolve<PlayerProfile>();
}

LevelConfiguration SaveGameStateCommand::RebuildLevel(const LevelConfiguration& level, const ReadonlyFieldModel& board) {
    std::vector<std::string> cells;
    cells.reserve(board.FieldCells().size());
    for (const auto& [coordinates, model] : board.FieldCells()) {
        CellConfiguration cell;
        cell.Position = std::array<int, 2>{coordinates.X, coordinates.Y};
        cell.Preset = model.Chips;
        // Unlock conditions are copied only while the cell is locked. Copying them for an opened
        // cell would give it a condition again in the saved level.
        if (model.CellLocked()) {
            if (const CellConfiguration* own = LevelCell(level, coordinates)) {
                cell.ScoreToUnlock = own->ScoreToUnlock;
                cell.ScorePercentToUnlock = own->ScorePercentToUnlock;
                cell.ScoreTableToUnlock = own->ScoreTableToUnlock;
                cell.MovesToUnlock = own->MovesToUnlock;
                cell.RVToUnlock = own->RVToUnlock;
            } else {
                // The save goes on after this error, since losing one cell's unlock values costs
                // less than losing the whole level.
                Engine::Log::Error("The level {} has no cell {}; the saved cell keeps no unlock values",
                                   level.Id().value_or(""), coordinates.ToString());
            }
        }
        cell.WoodPlanks = model.WoodPlanks;
        cell.PepperBombs = model.PepperBombs;
        cell.IsChickenOccupies = model.CellLockedByChicken;
        cell.IsChickenBrownOccupies = model.CellLockedByChickenBrown;
        // Cells are turned into text because FieldConfiguration is built here from strings, one
        // per cell.
        cells.push_back(CellConfigurationExtensions::ToString(cell));
    }
    // The saved level names every setting, so that a later default can't change it.
    OverrideLevelConfiguration::Values values = level.Settings();
    // Settings() supplies the remaining values, and these eight are then overwritten with what the
    // getters answer, so a setting left unset is stored as an explicit value.
    values.GameBoardRotation = level.GameBoardRotation();
    values.CurrencyReward = level.CurrencyReward();
    values.MaxBlockSize = level.MaxBlockSize();
    values.PlayOnCost = level.PlayOnCost();
    values.CurrencyRewardMultiplier = level.CurrencyRewardMultiplier();
    values.IsHard = level.IsHard();
    values.TrophyCount = level.TrophyCount();
    values.ScaleBRC = level.ScaleBRC();
    return LevelConfiguration(level.Id(), level.BankId(), level.ContentHash(), level.Colors(),
                              FieldConfiguration(std::move(cells)), level.PredefinedHandBRC(), std::move(values));
}

SavedLevelConfiguration SaveGameStateCommand::BuildRecord() const {
    const States& s = m_states;
    // These checks run before the writer is called, so a failure here leaves the previous file as
    // it was.
    if (!s.Level) throw Engine::InvalidOperationError("The level in progress can't be saved: no level is bound.");
    if (!s.FieldModel) throw Engine::InvalidOperationError("The level in progress can't be saved: no board model is bound.");
    // The local shared_ptr keeps this board alive until the record is complete, even if the state
    // is given another one.
    const std::shared_ptr<ReadonlyFieldModel> board = s.FieldModel->Value();
    if (!board) throw Engine::InvalidOperationError("The level in progress can't be saved: the board model is empty.");

    SavedLevelConfiguration r;
    r.LevelConfiguration = std::make_shared<const LevelConfiguration>(RebuildLevel(*s.Level, *board));
    r.SavedBanks.reserve(m_slots.size());
    // The index is the slot's identity when the hand is loaded, so an empty slot still gets its
    // entry and the order of m_slots must stay stable between sessions.
    for (std::size_t slot = 0; slot < m_slots.size(); ++slot)
        r.SavedBanks.emplace_back(static_cast<int>(slot), SlotChips(m_slots[slot]));
    r.InitWoodenPlanks.reserve(board->FieldCells().size());
    // The rebuilt cell holds only the planks left now. A cell that began with 3 and has 1 left is
    // saved with WoodPlanks 1, and its 3 is kept here.
    for (const auto& [coordinates, model] : board->FieldCells()) r.InitWoodenPlanks.emplace_back(PlanksKey(coordinates), model.InitWoodPlanks);

    // Values and pending additions are stored apart and not summed here. The restore adds them, so
    // adding them here as well would count the unfinished turn twice.
    r.CurrentScore = Read(s.Score);
    r.CurrentCollectCoins = Read(s.Coins);
    r.CurrentCollectGems = Read(s.Gems);
    r.CurrentCollectHeartGems = Read(s.HeartGems);
    r.CurrentCollectStarGems = Read(s.StarGems);
    r.CurrentCollectSleepingTile = Read(s.SleepingTiles);
    r.ScoreAddition = Read(s.ScoreAddition);
    r.RemovedWoodenPlanks = Read(s.Wood);
    r.CurrentCollectEggs = Read(s.Eggs);
    r.CurrentCollectEggsBrown = Read(s.EggsBrown);
    r.RemovedWoodAddition = Read(s.WoodAddition);
    r.EggAddition = Read(s.EggsAddition);
    r.EggBrownAddition = Read(s.EggsBrownAddition);
    r.SleepingTileAddition = Read(s.SleepingTileAddition);
    r.GoldenCoinsAddition = Read(s.CoinsAddition);
    r.GemsAddition = Read(s.GemsAddition);
    r.HeartGemsAddition = Read(s.HeartGemsAddition);
    r.StarGemsAddition = Read(s.StarGemsAddition);
    r.CurrentMovesNum = Read(s.Moves);
    r.BRCValue = Read(s.Brc);
    if (s.OverrideNextHand) r.OverrideNextHand = s.OverrideNextHand->Value().NextHandValue;
    // Boosters are saved by name and not by number, which keeps old saves readable when the
    // enumerators are reordered.
    if (s.Powerups)
        for (const auto& [type, count] : s.Powerups->Value()) r.UsedPowerups.emplace_back(Engine::Enum::ToString(type), count);
    r.UsedUnlockRv = Read(s.UsedRvUnlock);
    r.UsedRevive = Read(s.UsedRevive);
    r.UsedPlayOn = Read(s.UsedPlayOn);
    // Only the elapsed time is stored, because the engine clock of this session means nothing in
    // the next: now 130 with a start of 90 gives 40. A start time that is not bound reads as 0, so
    // the result is then the clock itself.
    const float now = m_now ? m_now() : Engine::FrameTime::Current().Time();
    r.GameTime = now - Read(s.GameStartTime);
    if (s.Stuck) r.LevelStuckCountState = s.Stuck->Saved();
    if (s.Alarm) r.AlarmCountState = s.Alarm->Saved();
    if (s.Progress) r.LevelProgressAnalytics = s.Progress->Saved();
    r.LastInvisibleHand = Read(s.LastHand);
    return r;
}

// Works on the turn's complete list of changes, whatever part of it has been shown so far. A
// profile without weekly quests is left unchanged.
void SaveGameStateCommand::RecordInterruptedTurn(const FieldChangesResult& turn, PlayerProfile& profile) {
    const auto& quests = profile.WeeklyQuests();
    if (!quests) return;
    // Flips are summed over the whole turn before the division, so two steps of 2 flips make 4 and
    // count as one merge, where dividing step by step would give none.
    std::size_t flips = 0, removals = 0;
    for (const FieldChanges& step : turn.Changes) {
        flips += step.Flips.size();
        removals += step.BlockRemoves.size();
    }
    // Integer division drops the remainder: 7 flips are recorded as 2. Below 3 flips no entry is
    // set, so an earlier one is not overwritten with 0.
    if (flips >= 3 && quests->Quests().Contains("merge_3_blocks"))
        profile.SavedWeeklyQuestsProgress.Set("merge_3_blocks", static_cast<int>(flips / 3));
    if (removals > 0 && quests->Quests().Contains("collect_chips"))
        profile.SavedWeeklyQuestsProgress.Set("collect_chips", static_cast<int>(removals));
}

void SaveGameStateCommand::Execute() {
    // Tested before the writer, so a closed command returns quietly even when it has no writer.
    // Writing here would bring back the file of a level already paid out.
    if (m_closed) {
        Engine::Log::Info("The level is paid; its level file is not written again");
        return;
    }
    if (!m_writer) throw Engine::InvalidOperationError("The level in progress can't be saved: no writer is bound.");
    // The record is complete before the writer is entered. If building or writing throws, the
    // quest progress below is not recorded either.
    m_writer->Execute(BuildRecord());
    const States& s = m_states;
    if (!s.TurnResult || !s.Profile) return;
    // An empty turn result means no turn is being played back, and the profile is then left alone.
    if (const std::shared_ptr<FieldChangesResult> turn = s.TurnResult->Value()) RecordInterruptedTurn(*turn, *s.Profile);
}

} // namespace Client::Runtime
