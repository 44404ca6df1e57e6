/*
 * Checks the behavior tree nodes that EffectExtensions builds from effects: play, play and wait,
 * complete, and the is-playing property. The tests build a node from a Ref or a property, drive it
 * by hand with OnStart(), Execute() and OnEnd(), and compare its status with what the effect did.
 * A play node acts in Execute(), while a play-and-wait node starts its effect in OnStart() and
 * lets Execute() report the status. The end of a play reaches a waiting node through a posted
 * continuation, so Drain() has to run before the node can report Success.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Core/Errors.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/effects/Nodes/EffectExtensions.h"
#include "tests/packages/effects/EffectTest.h"

namespace Effects::Testing {
namespace {

using ::BehaviorTree::NodePtr;
using ::BehaviorTree::NodeStatus;
using ::BehaviorTree::StateProperty;
using ::Engine::Ref;
namespace FX = ::BehaviorTree::Engine::Effects::EffectExtensions;

// Records the inputs it plays with; each play waits until Finish() unless `instant`.
class InputEffect final : public Effect<int> {
public:
    std::vector<int> inputs;
    bool instant = false;

    ::Engine::Task<> PlayAsync(int data) override {
        // Recorded before the instant check, so the list holds plays of both kinds in call order.
        inputs.push_back(data);
        // An instant play leaves m_play empty: IsPlaying() stays false and Finish() has nothing to
        // do.
        if (instant) return ::Engine::Task<>::CompletedTask();
        m_play.emplace();
        return m_play->Task();
    }
    void Complete() override { Finish(); }
    bool IsPlaying() const override { return m_play.has_value(); }
    float Duration() const override { return 0.0f; }
    void Finish() {
        if (!m_play) return;
        // The source leaves m_play before SetResult(), so code that runs as a result sees
        // IsPlaying() false and can start a new play without destroying the source still in use
        // here.
        auto play = std::move(*m_play);
        m_play.reset();
        play.SetResult();
    }

private:
    std::optional<::Engine::TaskCompletionSource<>> m_play;
};

struct EffectNodesTest : EffectTest {
    NodeStatus Tick(const NodePtr& node) { return node->Execute(); }
    void Drain() { dispatcher->Drain(); }

    // The name matters: "fx" is the prefix of the trace lines and appears in the logged failure
    // text.
    ScriptedEffect& effect = Scripted("fx");
    InputEffect& withInput = Object("Input").AddComponent<InputEffect>();
};

TEST_F(EffectNodesTest, PlayAsNodeSucceedsAtOnceWhileTheEffectPlays) {
    NodePtr node = FX::PlayAsNode(Ref<IPlayableEffect<>>(effect));
    node->OnStart();
    EXPECT_EQ(Tick(node), NodeStatus::Success);
    EXPECT_TRUE(effect.IsPlaying());

    auto playing = FX::IsPlayingAsProperty(Ref<IPlayingEffect>(effect));
    EXPECT_TRUE(playing->Value());
    NodePtr complete = FX::CompleteAsNode(Ref<ICompletableEffect>(effect));
    EXPECT_EQ(Tick(complete), NodeStatus::Success);
    EXPECT_FALSE(playing->Value()) << "nothing is cached between reads";
    EXPECT_EQ(Tick(complete), NodeStatus::Success) << "completing an idle effect still calls Complete";
    // One fx.play for OnStart() plus a tick shows that the node plays once per run. The second
    // fx.complete comes from the tick on the idle effect.
    EXPECT_EQ(trace.Take(), (Lines{"fx.play", "fx.complete", "fx.complete"}));
}

TEST_F(EffectNodesTest, PlayAndWaitReportsRunningOnceEvenForAnInstantEffect) {
    InstantEffect& instant = Instant("now");
    // However fast the effect ends, the node learns of it through the dispatcher, so a tree spends
    // at least one tick in Running here.
    NodePtr node = FX::PlayAsyncAsNode(Ref<IAsyncPlayableEffect<>>(instant));
    node->OnStart();
    EXPECT_EQ(Tick(node), NodeStatus::Running) << "the continuation is always posted";
    Drain();
    EXPECT_EQ(Tick(node), NodeStatus::Success);

    node->OnStart();
    EXPECT_EQ(Tick(node), NodeStatus::Running) << "a new start begins Running again";
    Drain();
    EXPECT_EQ(Tick(node), NodeStatus::Success);
    EXPECT_EQ(instant.plays, 2);
}

TEST_F(EffectNodesTest, PlayAndWaitEndedByItsParentLeavesTheEffectPlaying) {
    NodePtr node = FX::PlayAsyncAsNode(Ref<IAsyncPlayableEffect<>>(effect));
    auto playing = FX::IsPlayingAsProperty(Ref<IPlayingEffect>(effect));
    node->OnStart();
    EXPECT_EQ(Tick(node), NodeStatus::Running);
    // OnEnd() ends the node's run, not the effect: five frames later the effect still plays, and
    // it takes Finish() to stop it.
    node->OnEnd();
    Step(5);
    EXPECT_TRUE(playing->Value());
    effect.Finish();
    EXPECT_FALSE(playing->Value());
    Drain();
    // The end of the play still reaches the ended node, which reports Success without a new
    // OnStart().
    EXPECT_EQ(Tick(node), NodeStatus::Success);
}

// A node started again while its previous play still ran used to be set to Success by that
// older play's end.
TEST_F(EffectNodesTest, RestartedNodeIsNotFinishedByTheOlderStartsPlay) {
    ScriptedEffect& second = Scripted("second");
    // Holding the Ref in a property lets the test swap the effect between two starts of one node,
    // which gives it two overlapping plays.
    auto held = std::make_shared<StateProperty<Ref<ScriptedEffect>>>(Ref<ScriptedEffect>(effect));
    NodePtr node = FX::PlayAsyncAsNode(held);
    node->OnStart();
    held->SetValue(Ref<ScriptedEffect>(second));
    node->OnStart();
    EXPECT_EQ(trace.Take(), (Lines{"fx.play", "second.play"})) << "the held effect is read at each start";

    // The older play ends first. Its continuation runs in Drain() but must not count for the
    // second start, so the node stays Running until the second effect finishes.
    effect.Finish();
    Drain();
    EXPECT_EQ(Tick(node), NodeStatus::Running);
    second.Finish();
    Drain();
    EXPECT_EQ(Tick(node), NodeStatus::Success);
}

TEST_F(EffectNodesTest, FailedPlayIsSuccessLoggedOnceAndCancelledPlayIsSilent) {
    NodePtr node = FX::PlayAsyncAsNode(Ref<IAsyncPlayableEffect<>>(effect));
    node->OnStart();
    // A failed play does not fail the tree: the node reports Success and the error goes to the log
    // with the effect's name and type.
    effect.Fail("the tween broke");
    Drain();
    EXPECT_EQ(Tick(node), NodeStatus::Success);
    EXPECT_EQ(log->ExceptionCount(), 1u);
    EXPECT_TRUE(log->Contains("the tween broke"));
    EXPECT_TRUE(log->Contains("fx (Effects::Testing::ScriptedEffect)"));

    node->OnStart();
    effect.Cancel();
    Drain();
    EXPECT_EQ(Tick(node), NodeStatus::Success);
    // The count is cumulative, so 1 is still the entry of the failure above.
    EXPECT_EQ(log->ExceptionCount(), 1u) << "a cancelled play logs nothing";
}

TEST_F(EffectNodesTest, FailedPlayThroughPlayIsLoggedOnce) {
    effect.Play();
    effect.Fail("the sound broke");
    Drain();
    EXPECT_EQ(log->ExceptionCount(), 1u);
    EXPECT_TRUE(log->Contains("the sound broke"));

    // With failInCall set the node's play fails without a Fail() call from the test. Execute()
    // must not let the error out, and the count goes from 1 to 2.
    effect.failInCall = true;
    NodePtr node = FX::PlayAsNode(Ref<IPlayableEffect<>>(effect));
    EXPECT_EQ(Tick(node), NodeStatus::Success);
    Drain();
    EXPECT_EQ(log->ExceptionCount(), 2u);
}

TEST_F(EffectNodesTest, MissingEffectRaisesTheMissingObjectErrorWhenTheNodeRuns) {
    using Held = ::BehaviorTree::ReadOnlyPropertyPtr<Ref<IAsyncPlayableEffect<>>>;
    // The table is built outside EXPECT_THROW, so making a node from an empty Ref must not throw.
    // The two held cases differ: one has a null property pointer, the other a property whose Ref
    // is empty.
    const std::vector<std::pair<const char*, NodePtr>> nodes = {
        {"play fixed", FX::PlayAsNode(Ref<IPlayableEffect<>>())},
        {"complete fixed", FX::CompleteAsNode(Ref<ICompletableEffect>())},
        {"play and wait fixed", FX::PlayAsyncAsNode(Ref<IAsyncPlayableEffect<>>())},
        {"play and wait held null", FX::PlayAsyncAsNode(Held())},
        {"play and wait held empty", FX::PlayAsyncAsNode(std::make_shared<StateProperty<Ref<IAsyncPlayableEffect<>>>>())},
        {"play with input", FX::PlayAsNode<int>(Ref<IPlayableEffect<int>>(), 3)},
        {"play and wait with input", FX::PlayAsyncAsNode<int>(Ref<IAsyncPlayableEffect<int>>(), 3)},
    };
    for (const auto& [name, node] : nodes) {
        SCOPED_TRACE(name);
        // The block covers both calls because a play node reads its effect in Execute(), a
        // play-and-wait node in OnStart().
        EXPECT_THROW(
            {
                node->OnStart();
                node->Execute();
            },
            ::Engine::MissingObjectError);
    }
    EXPECT_THROW(FX::IsPlayingAsProperty(Ref<IPlayingEffect>())->Value(), ::Engine::MissingObjectError);
}

TEST_F(EffectNodesTest, FunctionInputIsCalledPerRunByPlayAndOnceAtBuildByPlayAndWait) {
    int next = 0;
    withInput.instant = true;
    NodePtr play = FX::PlayAsNode<int>(Ref<IPlayableEffect<int>>(withInput), [&] { return ++next; });
    EXPECT_EQ(next, 0);
    Tick(play);
    Tick(play);
    EXPECT_EQ(withInput.inputs, (std::vector<int>{1, 2}));

    // The function runs here: next goes from 2 to 3 and yields 30. Both starts below reuse that
    // 30, so an input that must follow later changes has to be a property.
    NodePtr wait = FX::PlayAsyncAsNode<int>(Ref<IAsyncPlayableEffect<int>>(withInput), [&] { return ++next * 10; });
    EXPECT_EQ(next, 3) << "called while the tree is built";
    wait->OnStart();
    wait->OnStart();
    EXPECT_EQ(next, 3);
    EXPECT_EQ(withInput.inputs, (std::vector<int>{1, 2, 30, 30}));
}

TEST_F(EffectNodesTest, HeldFormsReadTheEffectFirstThenTheInputAtEachStart) {
    Lines reads;
    withInput.instant = true;
    auto heldEffect = std::make_shared<::BehaviorTree::FuncStateProperty<Ref<InputEffect>>>([&] {
        reads.push_back("effect");
        return Ref<InputEffect>(withInput);
    });
    int value = 5;
    auto heldInput = std::make_shared<::BehaviorTree::FuncStateProperty<int>>([&] {
        reads.push_back("input");
        return value;
    });
    NodePtr play = FX::PlayAsNode<int>(heldEffect, heldInput);
    NodePtr wait = FX::PlayAsyncAsNode<int>(heldEffect, heldInput);
    // The plain int fixes the input at 5 while the node is built; setting value to 6 later does
    // not reach this node.
    NodePtr fixedInput = FX::PlayAsyncAsNode<int>(heldEffect, value);
    EXPECT_TRUE(reads.empty()) << "nothing is read while the tree is built";

    Tick(play);
    wait->OnStart();
    value = 6;
    fixedInput->OnStart();
    wait->OnStart();
    // In order: play reads effect and input (5), wait does the same (5), fixedInput reads just the
    // effect (5), and the second start of wait reads both again and gets 6.
    EXPECT_EQ(reads, (Lines{"effect", "input", "effect", "input", "effect", "effect", "input"}));
    EXPECT_EQ(withInput.inputs, (std::vector<int>{5, 5, 5, 6}));
}

} // namespace
} // namespace Effects::Testing
