/*
 * Runs the chip effects, and the commands that start them, on a driver that steps time by hand,
 * then checks positions, timings and finished tasks. The fixture tests build their object trees in
 * code and wire the commands' fields before calling them. A call sets up its effect at once, but
 * tweens advance and their tasks end only as the driver is stepped. The hide and collect commands
 * animate only while the activity state names the game field, so those tests swap that state to
 * see both outcomes. Flights come from a pool that grows only when its existing effects are all
 * busy.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/GoldCoinCollectEffect.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/MoveChipsStackEffect.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/PlayChipFlipCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/PlayChipHideCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ShowChipCollectCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ShowFlyChipsEffectCommand.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"
#include "packages/effects/Decorators/ParallelEffect.h"
#include "packages/effects/Decorators/SequenceEffect.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/support/ScopedScriptedRandom.h"

namespace Client::Runtime {
namespace {

using Engine::GameObject;
using namespace std::chrono_literals;

// Holds the name of the current activity. The commands under test read it through
// m_currentActivityState: with "GameField" they animate, with "Lobby" they do not.
struct Activity final : ValueState<std::optional<std::string>> {
    explicit Activity(std::string name) { SetValue(std::move(name)); }
};

struct ChipEffectsTest : Engine::Testing::EngineTest {
    Engine::Scene scene = runtime.Scenes().CreateScene("GameField");
    // Shared by the tests that want effects to play; a test that wants them held back gives the
    // command an Activity of its own instead.
    std::shared_ptr<Activity> board = std::make_shared<Activity>("GameField");

    // A fly effect: a wait then the path from one transform to another, under `parent`.
    GoldCoinCollectEffect& FlyTemplate(GameObject& parent, float pathSeconds) {
        GameObject& root = GameObject::Create("Fly", &parent.GetTransform());
        GameObject& from = GameObject::Create("From", &root.GetTransform());
        GameObject& to = GameObject::Create("To", &root.GetTransform());
        GameObject& flyer = GameObject::Create("Flyer", &root.GetTransform());
        auto& wait = root.AddComponent<Effects::WaitEffect>();
        // With no wait the path alone sets the length of a flight, so a 0.5 s path is over within
        // the 600 ms that the reward test steps.
        wait.m_milliseconds = 0;
        auto& path = root.AddComponent<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect>();
        path.m_object = flyer.GetTransform();
        path.m_fromTarget = from.GetTransform();
        path.m_toTarget = to.GetTransform();
        path.m_offset = {1, 0, 0};
        path.SetDuration(pathSeconds);
        auto& inner = root.AddComponent<Effects::SequenceEffect>();
        // The sequence plays the wait and then the path. The same two components are also handed
        // to the fly effect below, so a command can reach the delay and the path directly while
        // the sequence does the playing.
        inner.Add(Engine::Ref<Effects::Effect<>>(wait)).Add(Engine::Ref<Effects::Effect<>>(path));
        auto& fly = root.AddComponent<GoldCoinCollectEffect>();
        fly.m_innerEffect = inner;
        fly.m_delayEffect = wait;
        fly.m_moveFromTargetWithOffsetEffec = path;
        return fly;
    }
};

// A flip of 400 ms at multiplier 0.5 ends 0.2 s after its delay; the chip's root is at the
// target at once and the model comes back to its rest place.
TEST_F(ChipEffectsTest, FlipLastsItsScaledDurationAfterItsDelay) {
    GameObject& chip = GameObject::Create("Chip");
    GameObject& rotator = GameObject::Create("Rotator", &chip.GetTransform());
    GameObject& model = GameObject::Create("Model", &rotator.GetTransform());
    // A rest place away from zero lets the last checks tell a model that came back to it from one
    // that was merely reset to the origin.
    model.GetTransform().SetLocalPosition({0, 0, -0.1f});
    auto& curve = chip.AddComponent<MoveChipByCurveEffect>();
    curve.m_target = model.GetTransform();
    auto& flip = chip.AddComponent<Effects::ParallelEffect>();
    flip.Add(Engine::Ref<Effects::Effect<>>(curve));
    auto& command = chip.AddComponent<PlayChipFlipCommand>();
    command.m_mainRotator = rotator.GetTransform();
    command.m_curveEffect = curve;
    command.m_flipEffect = flip;
    command.m_chipParent = chip.GetTransform();

    // The arguments make 0.1 s of delay plus 400 ms x 0.5 = 0.2 s of flip, 0.3 s in all.
    Engine::Task<> task = command.Execute({90.0f, {2, 0, 0}, 0.5f, 0.1f, 400}, {});
    EXPECT_EQ(chip.GetTransform().Position(), (Engine::Vector3{2, 0, 0}));
    // The root is already at x = 2, so a world x of 0 means that Execute has shifted the model
    // back relative to its parents. The curve then has to bring that shift to nothing, which the
    // final x of 2 confirms.
    EXPECT_NEAR(model.GetTransform().Position().x, 0.0f, 1e-5f) << "the model stays where it was";
    driver.Step(1, 10ms); // the tweens' first step: their time starts at 0 there
    // Brings the tween clock to 0.29 s, one frame short of the 0.3 s total, so the effect must
    // still be running.
    driver.StepFor(290ms, 10ms);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(curve.IsPlaying());
    driver.Step(2, 10ms); // 0.1 s delay + 0.2 s, within a frame of summed float deltas
    EXPECT_FALSE(curve.IsPlaying());
    driver.Step(1, 10ms); // the flip's task resumes on the main thread
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_NEAR(model.GetTransform().LocalPosition().z, -0.1f, 1e-4f);
    EXPECT_NEAR(model.GetTransform().Position().x, 2.0f, 1e-4f);
    const auto& points = curve.Points();
    ASSERT_EQ(points.size(), 3u);
    // Stacks grow towards negative z, so taking the smaller end and going 1.7 further lifts the
    // arc above both ends. Two ends at z = -0.1 would put the control point at -1.8.
    EXPECT_NEAR(points[1].z, std::min(points[0].z, points[2].z) - 1.7f, 1e-5f) << "the control point lies beyond both ends";
}

// The line is 3 long, with segments of 1 and 2. Half of it is 1.5, a quarter of the way into the
// second segment, whereas going by point index would give the middle point at x = 1. The wider
// tolerance on that check leaves room for an approximate length but still rules out 1.
TEST(MoveChipByCurveEffect, SamplesByArcLength) {
    const std::vector<Engine::Vector3> line = {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}};
    EXPECT_NEAR(MoveChipByCurveEffect::Sample(line, 0.0f).x, 0.0f, 1e-5f);
    EXPECT_NEAR(MoveChipByCurveEffect::Sample(line, 1.0f).x, 3.0f, 1e-5f);
    EXPECT_NEAR(MoveChipByCurveEffect::Sample(line, 0.5f).x, 1.5f, 0.05f) << "half the length, not half the points";
}

TEST_F(ChipEffectsTest, HideOutsideTheBoardOnlyMarksTheChip) {
    GameObject& chip = GameObject::Create("Chip");
    auto& view = chip.AddComponent<ChipView>();
    auto& hiding = chip.AddComponent<ChipHidingState>();
    // A bare wait is used as the hide effect so that IsPlaying tells whether Execute started it.
    // The scale effect is not part of that wait; it is checked only for the duration and delay
    // that the command writes into it.
    auto& wait = chip.AddComponent<Effects::WaitEffect>();
    auto& scale = chip.AddComponent<Effects::Tween::ScaleEffect>();
    scale.m_target = chip.GetTransform();
    auto& command = chip.AddComponent<PlayChipHideCommand>();
    command.m_chipView = view;
    command.m_chipHidingState = hiding;
    command.m_hideEffect = wait;
    command.m_scaleEffect = scale;
    command.m_currentActivityState = std::make_shared<Activity>("Lobby");
    command.Execute(2.0f, 0.3f);
    EXPECT_TRUE(hiding.Value());
    EXPECT_FALSE(wait.IsPlaying());

    // Without this reset the mark left by the first call would let the second check pass even if
    // Execute no longer set it.
    hiding.SetValue(false);
    command.m_currentActivityState = board;
    command.Execute(2.0f, 0.3f);
    EXPECT_TRUE(hiding.Value());
    EXPECT_TRUE(wait.IsPlaying());
    EXPECT_FLOAT_EQ(scale.Duration(), 1.0f); // hide duration 0.5 x 2
    EXPECT_FLOAT_EQ(scale.Delay(), 0.3f);
}

// Consecutive collect flights bend to opposite sides; one that starts where it ends does not
// bend and still turns the side.
TEST_F(ChipEffectsTest, CollectFlightsAlternateTheirSide) {
    GameObject& cell = GameObject::Create("Cell");
    auto& command = cell.AddComponent<ShowChipCollectCommand>();
    command.m_currentActivityState = board;
    command.SetFlyEffectTemplate(FlyTemplate(cell, 1.0f));
    // No time is stepped between the calls, so no flight can finish and free its effect for the
    // next one. The third target equals the start, which makes the zero-length flight.
    for (Engine::Vector3 to : {Engine::Vector3{5, 0, 0}, Engine::Vector3{5, 0, 0}, Engine::Vector3{0, 0, 0},
                               Engine::Vector3{5, 1, 0}})
        command.Execute({{0, 0, 0}, to, 0});
    ASSERT_EQ(command.Pool().Size(), 4u) << "every flight still in the air needs its own effect";
    std::vector<int> multipliers;
    // The indices below rely on the search returning the effects in the order in which the flights
    // began.
    for (const auto& effect : cell.GetComponentsInChildren<GoldCoinCollectEffect>())
        multipliers.push_back(effect->PathEffect()->m_xOffsetMultiplier);
    ASSERT_EQ(multipliers.size(), 4u);
    // Only the relation between sides is checked, not which side comes first. If the first flight
    // takes s, the four are s, -s, 0, -s; had the third not turned the side, the last would be s.
    EXPECT_EQ(multipliers[1], -multipliers[0]);
    EXPECT_EQ(multipliers[2], 0) << "no bend for a flight that goes nowhere";
    EXPECT_EQ(multipliers[3], multipliers[1]) << "the zero-length flight turned the side";

    command.m_currentActivityState = std::make_shared<Activity>("Lobby");
    command.Execute({{0, 0, 0}, {1, 0, 0}, 0});
    // The four earlier flights are still in the air, so a fifth one would have had to grow the
    // pool to 5.
    EXPECT_EQ(command.Pool().Size(), 4u) << "nothing flies outside the board";
}

// Three rewards in the air use the template and two copies; a later one reuses the first
// finished effect; each landing raises the counter once.
TEST_F(ChipEffectsTest, RewardsPoolTheirFlightsAndCountOnLanding) {
    // Given to the command as the action to run on landing; the count therefore equals the number
    // of flights that have arrived.
    struct Counter final : Commands::ICommand<> {
        int count = 0;
        void Execute() override { ++count; }
    };
    auto counter = std::make_shared<Counter>();
    GameObject& cell = GameObject::Create("Cell");
    auto& command = cell.AddComponent<PlayChipRewardCommand>();
    command.m_currentActivityState = board;
    GoldCoinCollectEffect& fly = FlyTemplate(cell, 0.5f);
    command.SetFlyEffectTemplate(fly);
    std::vector<Engine::Task<>> tasks;
    for (int i = 0; i < 3; ++i) tasks.push_back(command.PlayAsync({{0, 0, 0}, {3, 3, 0}, counter}));
    EXPECT_EQ(command.Pool().Size(), 3u);
    EXPECT_EQ(counter->count, 0);
    // Covers the 0.5 s path and leaves 100 ms for the first tween step and for the tasks to
    // resume.
    driver.StepFor(600ms, 10ms);
    EXPECT_EQ(counter->count, 3);
    for (const auto& task : tasks) EXPECT_TRUE(task.IsCompleted());
    // The three effects are idle by now, so this flight must not add a fourth.
    auto later = command.PlayAsync({{0, 0, 0}, {3, 3, 0}, counter});
    EXPECT_EQ(command.Pool().Size(), 3u);
    EXPECT_TRUE(fly.IsPlaying()) << "the template, first in the pool, flies again";
    driver.StepFor(600ms, 10ms);
    EXPECT_EQ(counter->count, 4);
}

// The fly image takes the symbol's look; its side comes from the engine's random source.
TEST_F(ChipEffectsTest, FlyChipImageTakesTheSymbolsLookAndARandomSide) {
    // Colour bytes become fractions of 255, which is why the glow is later compared with {1, 0, 0,
    // 1}.
    auto colors = std::make_shared<ChipColorSettings>(ChipColorSettings::FromJsonText(R"([{"Id": "a", "Color": [255, 0, 0, 255]}])"));
    GameObject& holder = GameObject::Create("Fly");
    GameObject& from = GameObject::Create("From");
    auto& image = GameObject::Create("Image").AddComponent<Engine::Image>();
    auto& glow = GameObject::Create("Glow").AddComponent<Engine::Image>();
    auto& path = holder.AddComponent<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect>();
    auto& command = holder.AddComponent<ShowFlyChipsEffectCommand>();
    command.m_currentActivityState = board;
    command.m_fromTransform = from.GetTransform();
    command.m_chipColorSettings = colors;
    command.m_image = image;
    command.m_glow = glow;
    command.m_moveEffect = path;
    // The first call draws 0 and gets side -1, the second draws 1 and gets +1. The script has to
    // be in place before Execute, which does the drawing.
    TestSupport::ScopedScriptedRandom random({0, 1});
    command.Execute({1, 2, 3}, u'a');
    EXPECT_EQ(path.m_xOffsetMultiplier, -1);
    EXPECT_EQ(from.GetTransform().Position(), (Engine::Vector3{1, 2, 3}));
    EXPECT_EQ(image.GetSprite(), colors->Find(u'a')->Sprite);
    EXPECT_EQ(glow.GetColor(), (Engine::Color{1, 0, 0, 1}));
    command.Execute({0, 0, 0}, u'a');
    EXPECT_EQ(path.m_xOffsetMultiplier, 1);
    // A symbol without an entry in the colour settings is an error rather than a flight with a
    // default look.
    EXPECT_THROW(command.Execute({0, 0, 0}, u'q'), Engine::InvalidOperationError);
}

// Chip k of a stack moves k x 0.3 along +z at 0.6 a second; one chip does not spread.
TEST_F(ChipEffectsTest, StackSpreadMovesEachChipByItsIndex) {
    GameObject& stack = GameObject::Create("Stack");
    auto& spread = stack.AddComponent<MoveChipsStackEffect>();
    spread.m_chipsParent = stack.GetTransform();
    // The chips all start at the stack's origin, so their final z equals the distance they moved.
    GameObject& first = GameObject::Create("Chip0", &stack.GetTransform());
    first.AddComponent<ChipView>();
    EXPECT_TRUE(spread.PlayAsync().IsCompleted()) << "one chip: nothing to spread";
    for (int i = 1; i < 3; ++i) GameObject::Create("Chip" + std::to_string(i), &stack.GetTransform()).AddComponent<ChipView>();
    // With three chips the targets are 0, 0.3 and 0.6. The farthest one needs 0.6 / 0.6 = 1 s and
    // sets the length of the whole spread, so 1100 ms of stepping is enough.
    Engine::Task<> task = spread.PlayAsync();
    EXPECT_TRUE(spread.IsPlaying());
    EXPECT_NEAR(spread.Duration(), 0.6f / 0.6f, 1e-5f) << "the last tween: 0.6 units at 0.6 a second";
    driver.StepFor(1100ms, 10ms);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(spread.IsPlaying());
    const auto& t = stack.GetTransform();
    EXPECT_NEAR(t.GetChild(0).Position().z, 0.0f, 1e-5f);
    EXPECT_NEAR(t.GetChild(1).Position().z, 0.3f, 1e-4f);
    EXPECT_NEAR(t.GetChild(2).Position().z, 0.6f, 1e-4f);
}

} // namespace
} // namespace Client::Runtime
