/*
 * Pins down how effects made of other effects run: one after another, side by side, or repeated.
 * Instant entries end inside the call that plays them, while scripted ones stay open until the
 * test ends them, so a test decides when a composition moves on. Entries write to one shared
 * trace, and Take empties it, so each check covers only what happened since the one before. A
 * composition goes on inside the call that ends a scripted entry; a loop over an instant effect
 * needs frames, which Step supplies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <vector>

#include "engine/Scenes/Ref.h"
#include "packages/effects/Decorators/LoopedEffect.h"
#include "packages/effects/Decorators/ParallelEffect.h"
#include "packages/effects/Decorators/SequenceEffect.h"
#include "tests/packages/effects/EffectTest.h"

namespace Effects::Testing {
namespace {

using ::Engine::Ref;

// A pass whose Complete() does not end it: each play's task ends only when the test says.
class LatePass final : public Effect<> {
public:
    Trace* trace = nullptr;
    // One source per play, in start order, so an older play can be ended while a newer one is
    // open.
    std::deque<::Engine::TaskCompletionSource<>> plays;

    ::Engine::Task<> PlayAsync() override {
        trace->Add("late.play");
        plays.emplace_back();
        return plays.back().Task();
    }
    void Complete() override { trace->Add("late.complete"); }
    bool IsPlaying() const override { return false; }
    float Duration() const override { return 1.0f; }
    void Finish(std::size_t play) { plays.at(play).TrySetResult(); }
};

// The base constructor has already made the scene active when these members are built, so their
// objects land in it. Each composition sits on an object of its own.
struct CompositionTest : EffectTest {
    SequenceEffect& sequence = Object("Sequence").AddComponent<SequenceEffect>();
    ParallelEffect& parallel = Object("Parallel").AddComponent<ParallelEffect>();
    LoopedEffect& looped = Object("Looped").AddComponent<LoopedEffect>();
};

TEST_F(CompositionTest, SequenceOfInstantEffectsEndsInsideTheCallAndCompletesOnce) {
    sequence.Add(Ref<Effect<>>(Instant("a"))).Add(Ref<Effect<>>(Instant("b")));
    ::Engine::Task<> play = sequence.PlayAsync();
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_FALSE(sequence.IsPlaying());
    // Nothing is completed until both have played; then the finished sequence sends Complete to
    // each entry once.
    EXPECT_EQ(trace.Take(), (Lines{"a.play", "b.play", "a.complete", "b.complete"}));

    SequenceEffect& empty = Object().AddComponent<SequenceEffect>();
    EXPECT_TRUE(empty.PlayAsync().IsCompletedSuccessfully());
    EXPECT_EQ(empty.Duration(), 0.0f);
}

TEST_F(CompositionTest, SequenceCompletedBeforeItsThirdEntryNeverStartsItAndCompletesEveryEntryTwice) {
    ScriptedEffect& first = Scripted("a");
    sequence.Add(Ref<Effect<>>(first)).Add(Ref<Effect<>>(Scripted("b"))).Add(Ref<Effect<>>(Scripted("c")));
    ::Engine::Task<> play = sequence.PlayAsync();
    EXPECT_TRUE(sequence.IsPlaying());
    first.Finish(); // b starts
    EXPECT_EQ(trace.Take(), (Lines{"a.play", "b.play"}));

    // Complete goes to all three entries, c included although it never played, and the ending
    // sequence then runs its closing round over them again. The task of b ends in the middle of
    // the first round, yet the closing round starts only once c has been reached.
    sequence.Complete();
    EXPECT_EQ(trace.Take(), (Lines{"a.complete", "b.complete", "c.complete", "a.complete", "b.complete", "c.complete"}));
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(CompositionTest, SecondStartOfAPlayingSequenceIsRefusedWhileTheFirstGoesOn) {
    ScriptedEffect& only = Scripted("a");
    sequence.Add(Ref<Effect<>>(only));
    ::Engine::Task<> first = sequence.PlayAsync();
    ::Engine::Task<> second = sequence.PlayAsync();

    // The refused caller gets a successful task, so the task alone does not tell a refused start
    // from a finished play; the log does.
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(log->Count(::Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log->Contains("The effect is already playing! [Sequence (Effects::SequenceEffect)]"));
    EXPECT_FALSE(first.IsCompleted());
    only.Finish();
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(trace.Take(), (Lines{"a.play", "a.complete"}));
}

// An entry ending by failure or by a Complete sent to the entry itself ends the sequence's
// task that way; the sequence is idle afterwards and plays again.
TEST_F(CompositionTest, SequenceWhoseEntryFailedOrWasCancelledTurnsIdleAndPlaysAgain) {
    struct Case {
        const char* name;
        void (*end)(ScriptedEffect&);
        bool faulted;
    };
    const Case cases[] = {
        {"failed", [](ScriptedEffect& e) { e.Fail("entry broke"); }, true},
        {"cancelled", [](ScriptedEffect& e) { e.Cancel(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SequenceEffect& subject = Object().AddComponent<SequenceEffect>();
        ScriptedEffect& entry = Scripted("a");
        subject.Add(Ref<Effect<>>(entry)).Add(Ref<Effect<>>(Instant("b")));
        ::Engine::Task<> play = subject.PlayAsync();
        c.end(entry);
        EXPECT_EQ(play.IsFaulted(), c.faulted);
        EXPECT_EQ(play.IsCanceled(), !c.faulted);
        if (c.faulted) (void)play.Exception();
        EXPECT_FALSE(subject.IsPlaying());
        EXPECT_EQ(trace.Take(), (Lines{"a.play"})) << "neither b nor the closing Complete ran";

        ::Engine::Task<> again = subject.PlayAsync();
        EXPECT_TRUE(subject.IsPlaying());
        // The rest runs inside this call: b is instant and the closing round follows, so the task
        // is done on the next line.
        entry.Finish();
        EXPECT_TRUE(again.IsCompletedSuccessfully());
        trace.Take();
    }
}

TEST_F(CompositionTest, SequenceDestroyedWhilePlayingEndsCancelled) {
    ScriptedEffect& entry = Scripted("a");
    sequence.Add(Ref<Effect<>>(entry));
    ::Engine::Task<> play = sequence.PlayAsync();
    ::Engine::DestroyImmediate(Ref<SequenceEffect>(sequence));
    // The entry outlives its sequence, so ending it here checks that a late finish does not turn
    // the play into a success. The fixture's sequence reference must not be used after the
    // destroy.
    entry.Finish();
    EXPECT_TRUE(play.IsCanceled());
}

TEST_F(CompositionTest, EmptyAndDestroyedEntriesCountAsNoEffect) {
    ScriptedEffect& gone = Scripted("gone");
    // Were the destroyed entry counted, both durations below would be 5 instead of 0.
    gone.duration = 5.0f;
    InstantEffect& kept = Instant("kept");
    sequence.Add(Ref<Effect<>>()).Add(Ref<Effect<>>(gone)).Add(Ref<Effect<>>(kept));
    parallel.Add(Ref<Effect<>>()).Add(Ref<Effect<>>(gone));
    ::Engine::DestroyImmediate(Ref<ScriptedEffect>(gone));

    EXPECT_EQ(sequence.Duration(), 0.0f);
    EXPECT_EQ(parallel.Duration(), 0.0f);
    EXPECT_FALSE(parallel.IsPlaying());
    EXPECT_TRUE(sequence.PlayAsync().IsCompletedSuccessfully());
    EXPECT_TRUE(parallel.PlayAsync().IsCompletedSuccessfully());
    EXPECT_EQ(trace.Take(), (Lines{"kept.play", "kept.complete"}));
}

TEST_F(CompositionTest, ParallelStartsEveryEntryAndIsRefusedWhileAnyEntryPlays) {
    ScriptedEffect& a = Scripted("a");
    ScriptedEffect& b = Scripted("b");
    b.duration = 2.5f;
    parallel.Add(Ref<Effect<>>(a)).Add(Ref<Effect<>>(b));
    // The longest entry decides: 1.0 and 2.5 give 2.5, not 3.5.
    EXPECT_EQ(parallel.Duration(), 2.5f);

    a.PlayAsync().Forget(); // started by other code
    trace.Take();
    // The state is read from the entries, so a parallel that was never started reports playing as
    // soon as one of its entries does.
    EXPECT_TRUE(parallel.IsPlaying());
    EXPECT_TRUE(parallel.PlayAsync().IsCompletedSuccessfully());
    EXPECT_TRUE(log->Contains("Currently in the playing state."));
    EXPECT_TRUE(trace.Take().empty()) << "the refused start played nothing";

    a.Finish();
    ::Engine::Task<> play = parallel.PlayAsync();
    EXPECT_EQ(trace.Take(), (Lines{"a.play", "b.play"}));
    a.Finish();
    EXPECT_FALSE(play.IsCompleted());
    b.Finish();
    EXPECT_TRUE(play.IsCompletedSuccessfully());
}

// The parallel task: failed before cancelled before finished, whatever the entries' order.
TEST_F(CompositionTest, ParallelTaskEndsByThePrecedenceOfItsEntries) {
    struct Case {
        const char* ends; // one letter per entry: f(ail), c(ancel), o(k)
        ::Engine::TaskStatus expected;
    };
    const Case cases[] = {
        {"ocf", ::Engine::TaskStatus::Faulted},
        {"fco", ::Engine::TaskStatus::Faulted},
        {"oco", ::Engine::TaskStatus::Canceled},
        {"ooo", ::Engine::TaskStatus::RanToCompletion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ends);
        ParallelEffect& subject = Object().AddComponent<ParallelEffect>();
        std::vector<ScriptedEffect*> entries;
        for (std::size_t i = 0; c.ends[i]; ++i) {
            entries.push_back(&Scripted(std::string(1, c.ends[i])));
            subject.Add(Ref<Effect<>>(*entries.back()));
        }
        ::Engine::Task<> play = subject.PlayAsync();
        // Entries end from left to right. In ocf the failure comes last and in fco first, and both
        // give Faulted, so neither the first nor the last to end decides.
        for (std::size_t i = 0; c.ends[i]; ++i) {
            if (c.ends[i] == 'f') entries[i]->Fail("entry broke");
            if (c.ends[i] == 'c') entries[i]->Cancel();
            if (c.ends[i] == 'o') entries[i]->Finish();
        }
        EXPECT_EQ(play.Status(), c.expected);
        if (play.IsFaulted()) (void)play.Exception();
        trace.Take();
    }
}

TEST_F(CompositionTest, LoopedEffectPlaysItsPassesThenCompletesTheSuccessorOnce) {
    InstantEffect& step = Instant("step");
    looped.m_successor = Ref<Effect<>>(step);
    looped.m_loops = 3;
    EXPECT_TRUE(looped.PlayAsync().IsCompletedSuccessfully());
    EXPECT_EQ(trace.Take(), (Lines{"step.play", "step.play", "step.play", "step.complete"}));
    EXPECT_FALSE(looped.IsPlaying());
}

TEST_F(CompositionTest, EndlessLoopRepeatsUntilCompleted) {
    ScriptedEffect& pass = Scripted("pass");
    looped.m_successor = Ref<Effect<>>(pass);
    looped.m_loops = 0;
    ::Engine::Task<> play = looped.PlayAsync();
    // The call started pass one, and each of the four finishes starts the next inside Finish
    // itself, which makes five plays without a single frame.
    for (int i = 0; i < 4; ++i) pass.Finish();
    EXPECT_EQ(pass.IsPlaying(), true);
    EXPECT_EQ(trace.Take(), (Lines{"pass.play", "pass.play", "pass.play", "pass.play", "pass.play"}));
    looped.Complete();
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_FALSE(looped.IsPlaying());
    EXPECT_EQ(trace.Take(), (Lines{"pass.complete"}));
}

// An endless loop over an instant effect used to repeat inside the call for ever.
TEST_F(CompositionTest, EndlessLoopOverAnInstantEffectLetsFramesGoOnAndStopsAtComplete) {
    InstantEffect& step = Instant("step");
    looped.m_successor = Ref<Effect<>>(step);
    ::Engine::Task<> play = looped.PlayAsync();
    EXPECT_EQ(step.plays, 1);
    Step(3);
    // One pass ran in the call, so three frames must add at least two; the upper bound of 7 is
    // that first pass plus two for each frame.
    EXPECT_GE(step.plays, 3);
    EXPECT_LE(step.plays, 7) << "at most a pass or two per frame";
    looped.Complete();
    // The loop may be waiting for a later frame when Complete comes, so it is given one in which
    // to end its task.
    Step();
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    const int plays = step.plays;
    Step(2);
    EXPECT_EQ(step.plays, plays);
}

// Complete() then PlayAsync() in one frame used to leave the first loop running beside the
// second (it went on when its wait for the next drain ended): twice the passes per frame.
TEST_F(CompositionTest, ARestartRightAfterCompleteRunsOneLoopOverAnInstantEffect) {
    InstantEffect& fresh = Instant("fresh");
    LoopedEffect& single = Object("Single").AddComponent<LoopedEffect>();
    single.m_successor = Ref<Effect<>>(fresh);
    (void)single.PlayAsync();
    Step(10);
    // Measures one loop on its own: the pass inside the call and those of ten frames. It is then
    // stopped, and its successor is a separate effect, so it cannot add to step.plays.
    const int onePerLoop = fresh.plays;
    single.Complete();

    InstantEffect& step = Instant("step");
    looped.m_successor = Ref<Effect<>>(step);
    ::Engine::Task<> first = looped.PlayAsync();
    Step(2);
    // No frame passes between Complete and the restart, so the first loop is still waiting when
    // the second begins. It must notice that its own play is over although the effect is playing
    // again.
    looped.Complete();
    ::Engine::Task<> second = looped.PlayAsync();
    EXPECT_TRUE(looped.IsPlaying());
    Step();
    EXPECT_TRUE(first.IsCompletedSuccessfully()) << "the first loop ended";
    const int before = step.plays;
    Step(10);
    // If a loop makes one pass a frame, onePerLoop is 11 and the limit 12, while two loops would
    // make about 20.
    EXPECT_LE(step.plays - before, onePerLoop + 1) << "one loop's passes over ten frames";
    looped.Complete();
    Step();
    EXPECT_TRUE(second.IsCompletedSuccessfully());
}

// The same when the completed pass ends only later: the old loop sees its play is over and
// starts no pass of its own.
TEST_F(CompositionTest, ARestartRightAfterCompleteRunsOneLoopWhateverWhenTheOldPassEnds) {
    LatePass& pass = Object("Late").AddComponent<LatePass>();
    pass.trace = &trace;
    looped.m_successor = Ref<Effect<>>(pass);
    ::Engine::Task<> first = looped.PlayAsync();
    looped.Complete();
    ::Engine::Task<> second = looped.PlayAsync();
    EXPECT_EQ(trace.Take(), (Lines{"late.play", "late.complete", "late.play"}));
    // Play 0 belongs to the old loop. The two frames give it time to start a pass by mistake,
    // which would show up as an extra late.play.
    pass.Finish(0); // the first play's pass ends now
    Step(2);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(trace.Take(), Lines{}) << "no pass of the old loop";
    pass.Finish(1);
    Step();
    EXPECT_EQ(trace.Take(), (Lines{"late.play"})) << "the second loop goes on alone";
    EXPECT_FALSE(second.IsCompleted());
    looped.Complete();
    // Complete does not end this pass's task, so play 2 must be finished by hand before the loop
    // can return.
    pass.Finish(2);
    Step();
    EXPECT_TRUE(second.IsCompletedSuccessfully());
}

TEST_F(CompositionTest, LoopedEffectWithoutSuccessorLogsAndFinishesAtOnce) {
    EXPECT_TRUE(looped.PlayAsync().IsCompletedSuccessfully());
    EXPECT_FALSE(looped.IsPlaying());
    EXPECT_EQ(looped.Duration(), 0.0f);
    EXPECT_TRUE(log->Contains("Failed to get duration of the LoopedEffect due to successor is null!"));
}

TEST_F(CompositionTest, LoopedDurationIsOnePassAndInfiniteOnlyForMinusOne) {
    ScriptedEffect& pass = Scripted("pass");
    pass.duration = 0.75f;
    looped.m_successor = Ref<Effect<>>(pass);
    // One pass is reported whatever the count: 3 loops of 0.75 s give 0.75, not 2.25. Zero plays
    // endlessly and still gives the finite length.
    for (int loops : {3, 1, 0, -2}) {
        looped.m_loops = loops;
        EXPECT_EQ(looped.Duration(), 0.75f) << loops;
    }
    EXPECT_EQ(log->Count(::Engine::LogLevel::Error), 0u);
    looped.m_loops = -1;
    EXPECT_EQ(looped.Duration(), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(log->Contains("Duration of the LoopedEffect with m_loops = -1 is Infinity"));
}

TEST_F(CompositionTest, RefusedLoopStartLogsAndLeavesTheRunningLoop) {
    ScriptedEffect& pass = Scripted("pass");
    looped.m_successor = Ref<Effect<>>(pass);
    looped.m_loops = 2;
    ::Engine::Task<> play = looped.PlayAsync();
    EXPECT_TRUE(looped.PlayAsync().IsCompletedSuccessfully());
    EXPECT_TRUE(log->Contains("Currently in the playing state."));
    // Two finishes for m_loops = 2 end the play, so the refused start neither added a pass nor
    // restarted the count.
    pass.Finish();
    pass.Finish();
    EXPECT_TRUE(play.IsCompletedSuccessfully());
}

TEST_F(CompositionTest, AwakePrunesMissingEntriesAndPlaysOnAwake) {
    ::Engine::GameObject& host = Object("Later");
    // Added to an inactive object, the component does not awake until SetActive(true), which
    // leaves time to fill its fields.
    host.SetActive(false);
    SequenceEffect& later = host.AddComponent<SequenceEffect>();
    later.m_playOnAwake = true;
    later.Add(Ref<Effect<>>()).Add(Ref<Effect<>>(Instant("a")));
    host.SetActive(true);
    EXPECT_EQ(later.m_effects.size(), 1u);
    EXPECT_EQ(trace.Take(), (Lines{"a.play", "a.complete"}));
}

} // namespace
} // namespace Effects::Testing
