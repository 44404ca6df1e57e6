#include "fuzz/FuzzSupport.h"
#include "game/Sources/Runtime/Configuration/SavedLevelConfiguration.h"

namespace {

using Client::Runtime::SavedLevelConfiguration;

// What the reader refuses never reaches the level: no negative count, no stack longer than
// the game builds, in the hand or on the board.
void CheckRefusals(const SavedLevelConfiguration& s) {
    const int counts[] = {s.CurrentScore, s.CurrentCollectCoins, s.CurrentCollectGems, s.CurrentCollectHeartGems,
                          s.CurrentCollectStarGems, s.CurrentCollectSleepingTile, s.ScoreAddition, s.RemovedWoodenPlanks,
                          s.CurrentCollectEggs, s.CurrentCollectEggsBrown, s.RemovedWoodAddition, s.EggAddition,
                          s.EggBrownAddition, s.SleepingTileAddition, s.GoldenCoinsAddition, s.GemsAddition,
                          s.HeartGemsAddition, s.StarGemsAddition, s.CurrentMovesNum, s.BRCValue, s.UsedUnlockRv,
                          s.UsedRevive, s.UsedPlayOn};
    for (const int count : counts)
        if (count < 0) Fuzz::Fail("a negative count was read", std::to_string(count));
    for (const auto* list : {&s.UsedPowerups, &s.InitWoodenPlanks})
        for (const auto& [name, count] : *list)
            if (count < 0) Fuzz::Fail("a negative count was read", name);
    for (const auto& [slot, chips] : s.SavedBanks)
        if (chips.size() > SavedLevelConfiguration::MaxStackChips) Fuzz::Fail("a hand stack too long was read");
    if (s.LevelConfiguration && s.LevelConfiguration->Field())
        for (const auto& cell : s.LevelConfiguration->Field()->Cells())
            if (cell.Preset && cell.Preset->size() > SavedLevelConfiguration::MaxStackChips)
                Fuzz::Fail("a board stack too long was read");
}

} // namespace

// The saved level: reading never throws, refuses what no game writes, and what reads writes
// back stably.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Client::Runtime;
    const auto json = Fuzz::ParseJson(Fuzz::Text(data, size));
    if (!json) return 0;
    SavedLevelConfiguration saved;
    try {
        saved = json->get<SavedLevelConfiguration>();
    } catch (const std::exception& error) {
        Fuzz::Fail("reading a saved level threw", error.what());
    }
    CheckRefusals(saved);
    Fuzz::CheckRewrite(saved);
    return 0;
}
