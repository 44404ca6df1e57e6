/*
 * Checks two commands that clear a cell: one collects the gems of a stack, the other wakes a
 * sleeping tile once no gem lies over it. Both take chips from the same cell view and return them
 * through a shared despawn command, but raise separate counters. Stack and counters change at
 * once; the hide animations and the return to the pool follow as time is stepped.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "game/Sources/Runtime/Activities/GameField/Chip/PlayChipHideCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/SpawnChipsCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/ClearedCellCommands.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Playback/PlaybackFixture.h"

namespace Client::Runtime::Testing {
namespace {

using namespace std::chrono_literals;

struct ClearedCellTest : PlaybackTest {
    std::shared_ptr<CollectGemsState> gems = std::make_shared<CollectGemsState>(nullptr);
    std::shared_ptr<CollectHeartGemsState> heartGems = std::make_shared<CollectHeartGemsState>(nullptr);
    std::shared_ptr<CollectStarGemsState> starGems = std::make_shared<CollectStarGemsState>(nullptr);
    std::shared_ptr<CollectSleepingTileState> tiles = std::make_shared<CollectSleepingTileState>(nullptr);
    Engine::Ref<TriggeringGemsCommand> trigger;
    std::shared_ptr<AwakeSleepingTilesCommand> awake;

    // Gives the counters their level before the board is built, then wires both commands by hand.
    // The targets of 10 and 5 lie above anything the tests collect.
    void Prepare(const std::string& cell) {
        auto record = Level({cell}, {{"TargetGems", 10}, {"TargetHeartGems", 10}, {"TargetStarGems", 10}, {"TargetSleepingTile", 5}});
        gems->SetLevel(record);
        heartGems->SetLevel(record);
        starGems->SetLevel(record);
        tiles->SetLevel(record);
        Build(record);
        auto despawn = std::make_shared<DespawnChipsCommand>(board.pool);
        auto& command = board.root->AddComponent<TriggeringGemsCommand>();
        command.m_despawnChipsCommand = despawn;
        command.m_collectGemsState = gems;
        command.m_heartGemsState = heartGems;
        command.m_starGemsState = starGems;
        trigger = command;
        awake = std::make_shared<AwakeSleepingTilesCommand>(despawn, tiles);
    }
    Engine::Ref<CellView> Cell() const { return board.fieldView->GetCell({0, 0}); }
    // The view lists its chips from the top, so each one is put in front: the text reads bottom to
    // top, like the stack part of the level string.
    std::string Chips() const {
        std::string text;
        for (const auto& chip : Cell()->ChipsStackView()->Chips()) text.insert(text.begin(), static_cast<char>(chip->ChipColor()));
        return text;
    }
};

// From the bottom a colour chip, 'x', 'v', 'x': the gems go top down 0.1 s apart and the
// counters rise at once; the colour chip stays.
TEST_F(ClearedCellTest, GemsAreCollectedTopDown) {
    Prepare("pos:0.0;stack:axvx");
    // Taken before the command runs, because collected chips leave the cell's stack at once. Index
    // 0 is the top chip, index 3 the colour chip.
    std::vector<Engine::Ref<ChipView>> chips;
    for (const auto& chip : Cell()->ChipsStackView()->Chips()) chips.push_back(chip);
    trigger->Execute(Cell());
    EXPECT_EQ(Chips(), "a");
    EXPECT_EQ(gems->Value(), 2);
    EXPECT_EQ(heartGems->Value(), 1);
    const float delays[] = {0.0f, 0.1f, 0.2f};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(chips[i]->HideCommand()->m_moveEffect->Delay(), delays[i], 1e-5f) << i;
    driver.StepFor(1500ms, 10ms);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(chips[i]->GetGameObject().ActiveSelf()) << "back in the pool " << i;
    EXPECT_TRUE(chips[3]->GetGameObject().ActiveSelf());
}

TEST_F(ClearedCellTest, ASleepingTileUnderAGemStays) {
    Prepare("pos:0.0;stack:asx");
    awake->Execute(Cell(), nullptr);
    EXPECT_EQ(Chips(), "asx") << "the gem on top keeps the tile asleep";
    trigger->Execute(Cell());
    EXPECT_EQ(Chips(), "as");
    EXPECT_EQ(tiles->Value(), 0);
    // The same call as before, but with the gem gone the tile is on top and can wake.
    awake->Execute(Cell(), nullptr);
    EXPECT_EQ(Chips(), "a");
    EXPECT_EQ(tiles->Value(), 1);
}

TEST_F(ClearedCellTest, AnEmptyCellDoesNothing) {
    Prepare("pos:0.0");
    awake->Execute(Cell(), nullptr);
    trigger->Execute(Cell());
    EXPECT_EQ(gems->Value() + heartGems->Value() + starGems->Value() + tiles->Value(), 0);
}

// The delayed steps are dropped with the scene: nothing runs after the unload and no error
// is logged.
TEST_F(ClearedCellTest, UnloadingTheSceneDropsTheDelayedSteps) {
    Prepare("pos:0.0;stack:sxxx");
    trigger->Execute(Cell());
    // With three gems off the stack the tile is on top, so this command has work to do as well.
    // The unload then comes before a frame has been stepped.
    awake->Execute(Cell(), nullptr);
    runtime.Scenes().UnloadSceneAsync(scene);
    driver.StepFor(2s, 10ms);
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(gems->Value(), 3) << "the counters rose at once";
}

} // namespace
} // namespace Client::Runtime::Testing
