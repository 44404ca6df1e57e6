/*
 * Provides a playable board for turn tests, with recorders in place of sounds, haptics and quests.
 * A test calls Start with a level and a hand, which builds the play, creates the scripted drag and
 * runs frames until the turn is idle. It then drops stacks through the drag, advances with Frame
 * or Settle and reads chips, sounds or haptics. NewBoard clears the way for another Start in the
 * same test. Time moves only through the frame driver, so results don't depend on real time unless
 * the search runs on a worker pool.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Input/ScriptedInputSource.h"
#include "engine/Math/Random.h"
#include "engine/Render/Screen.h"
#include "engine/Tasks/WorkerPool.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipColorSettings.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldBoard.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/GameFieldPlay.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/ScriptedStackDrag.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/Activities/GameField/InvisibleHand/HandFixture.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Playback/PlaybackFixture.h"
#include "tests/game/Sources/Runtime/System/Interfaces/RecordingWeeklyQuestsObserver.h"

namespace Client::Runtime::Testing {

// Records the sounds asked for.
struct RecordingSounds final : Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect> {
    std::vector<PlayOneShotEffectIds::SoundEffect> played;
    // Records the sound and completes at once, so the turn never waits for a sound to end.
    Engine::Task<> PlayAsync(PlayOneShotEffectIds::SoundEffect sound) override {
        played.push_back(sound);
        return Engine::Task<>::CompletedTask();
    }
    int Count(PlayOneShotEffectIds::SoundEffect sound) const {
        return static_cast<int>(std::count(played.begin(), played.end(), sound));
    }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RecordingSounds>(*this); }
};

// A playable board scene driven by scripted pointer input on a fake clock.
struct TurnTest : Engine::Testing::EngineTest {
    std::shared_ptr<Engine::ScriptedInputSource> input = std::make_shared<Engine::ScriptedInputSource>();
    // The fixed seed makes generated hands and other random choices repeat from run to run.
    Engine::ScopedRandomSource random{std::make_shared<Engine::MersenneRandomSource>(7)};
    Engine::Scene scene = runtime.Scenes().CreateScene("GameField");
    std::shared_ptr<BoardActivity> activity = std::make_shared<BoardActivity>();
    GameFieldBoard board = GameFieldBoard::Build(std::make_shared<ChipColorSettings>(ChipColorSettings::LoadBuiltIn()), activity);
    // Null until Start has run, and null again after NewBoard; Settle and SlotChips use it without
    // a check.
    std::unique_ptr<GameFieldPlay> play;
    std::unique_ptr<ScriptedStackDrag> drag;
    Engine::Ref<RecordingSounds> sounds;
    std::shared_ptr<RecordingHaptic> haptics = std::make_shared<RecordingHaptic>();
    std::shared_ptr<RecordingWeeklyQuestsObserver> quests = std::make_shared<RecordingWeeklyQuestsObserver>();
    std::shared_ptr<Engine::WorkerPool> solveWorkers; // set before Start: the search runs there

    TurnTest() {
        Engine::Screen::SetSize(720, 1280);
        runtime.SetInputSource(input);
        runtime.Scenes().SetActiveScene(scene);
    }

    static std::shared_ptr<LevelConfiguration> Level(const std::vector<std::string>& cells,
                                                     nlohmann::ordered_json extra = nlohmann::ordered_json::object()) {
        nlohmann::ordered_json json = {{"Id", "turn"},          {"Field", {{"CellsString", cells}}},
                                       {"TargetScore", 100000}, {"MaxBlockSize", 3},
                                       {"Colors", {"a", "b", "c"}}};
        // Each extra key replaces the whole default value and is not merged into it.
        // {{"TargetCoins", 10}} adds a key, {{"MaxBlockSize", 5}} replaces the 3, and a "Field"
        // entry would discard the cells given as the first argument.
        for (auto& [key, value] : extra.items()) json[key] = value;
        return std::make_shared<LevelConfiguration>(json.get<LevelConfiguration>());
    }

    static Hand MakeHand(const std::vector<std::string>& stacks) {
        Hand hand;
        // The position in the list is the slot number: {"aa", "bb", "c"} fills slots 0, 1 and 2.
        for (std::size_t i = 0; i < stacks.size(); ++i) hand.Set(static_cast<int>(i), HandTest::Chips(stacks[i]));
        return hand;
    }

    // Builds the play over the level and starts it with `hand` (none: a generated one).
    void Start(std::shared_ptr<LevelConfiguration> level, std::optional<Hand> hand) {
        HandTest::Rig rig(level); // the tuning and providers of the hand tests
        // Takes over only the configuration, the stack generation and the bank injections from the
        // rig; the level is the caller's, and everything else in the context keeps its default.
        auto context = std::make_shared<InvisibleHandContext>();
        context->Level = level;
        context->Configuration = rig.Context->Configuration;
        context->StackGeneration = rig.Context->StackGeneration;
        context->BankStackInjections = rig.Context->BankStackInjections;
        sounds = board.root->AddComponent<RecordingSounds>();
        // New recorders for each Start keep the records of an earlier board out of the counts. A
        // pointer to the old recorder taken before this call no longer receives anything.
        haptics = std::make_shared<RecordingHaptic>();
        quests = std::make_shared<RecordingWeeklyQuestsObserver>();
        GameFieldPlay::Services services{level, PlaybackTest::DefaultConfiguration(), context, sounds, haptics, nullptr, quests};
        // Read once per Start, so a later change of solveWorkers counts only from the next Start.
        // With null the search runs synchronously.
        services.SolveWorkers = solveWorkers;
        play = GameFieldPlay::Build(board, std::move(services));
        play->StartLevel(board, std::move(hand));
        // The drag advances time through this fixture's Frame, so frames spent dragging also count
        // towards maxLit.
        drag = std::make_unique<ScriptedStackDrag>(*play, *input, [this] { Frame(); });
        // Start returns with the turn idle and the slots at rest, so a test can drop a stack right
        // away.
        Settle();
    }

    // Drops the board and its play for a fresh board in the same scene (tables of cases).
    void NewBoard() {
        play.reset();
        drag.reset();
        // The old root must be kept before board is assigned below, or nothing would be left to
        // destroy it by.
        Engine::Ref<Engine::GameObject> old = board.root;
        board = GameFieldBoard::Build(std::make_shared<ChipColorSettings>(ChipColorSettings::LoadBuiltIn()), activity);
        old->SetActive(false);
        Engine::Object::Destroy(old.Get());
        // This frame runs while play is still null, which works because Frame touches only the
        // board.
        Frame();
    }

    void Frame() {
        using namespace std::chrono_literals;
        driver.Step(1, 10ms);
        // Counts after the step, so the number reflects the frame just run. If three frames light
        // 2, 5 and 3 cells, maxLit ends at 5; it is not reset by Start or NewBoard.
        for (const auto& [coordinates, cell] : board.fieldView->FieldCells()) lit += cell->IsHighlighted() ? 1 : 0;
        maxLit = std::max(maxLit, lit);
        lit = 0;
    }
    // Frames until the turn is idle and the hand shows (at most a minute of frames).
    void Settle() {
        // 6000 frames of 10 ms make the minute. The check follows the frame, so at least one frame
        // runs even if the turn is already idle.
        for (int i = 0; i < 6000; ++i) {
            Frame();
            if (play->Idle()) {
                bool moving = false;
                // An idle turn is not enough, since a stack may still be sliding into its slot. A
                // slot without a move effect counts as at rest.
                for (const auto& slot : play->Slots) moving = moving || (slot->MoveEffect() && slot->MoveEffect()->IsPlaying());
                if (!moving) return;
            }
        }
        // Records the failure without stopping the test, so the caller's later checks still run on
        // the unsettled board.
        ADD_FAILURE() << "the turn never settled";
    }

    // The types of the haptic rows played (the built-in table), in order (none: None).
    std::vector<Haptic::HapticConfig::EntryType> HapticsPlayed() const {
        std::vector<Haptic::HapticConfig::EntryType> types;
        // An empty entry becomes None instead of being skipped, so the list keeps one item per
        // recorded play and positions match the order of calls.
        for (const auto& entry : haptics->played) types.push_back(entry ? entry->Type : Haptic::HapticConfig::EntryType::None);
        return types;
    }

    // The slot must be a valid index: it is not checked, and a negative one would turn into a huge
    // unsigned number.
    int SlotChips(int slot) const { return play->Slots[static_cast<std::size_t>(slot)]->ChipsStackView()->ChipsCount(); }
    int CellChips(FieldCoordinates cell) const { return board.fieldView->GetCell(cell)->ChipsStackView()->ChipsCount(); }

    // Working counter for Frame, back at 0 between frames; tests should read maxLit instead.
    int lit = 0;
    int maxLit = 0; // the most cells lit in one frame
};

} // namespace Client::Runtime::Testing
