/*
 * Checks a loader that asks an inner loader again, a second apart, for as long as it gets null. A
 * scripted inner loader supplies the results and notes when each load began, and tests step a fake
 * clock to let the delays pass. A value or an error ends the repetition, and so does the end of
 * the runtime, which leaves the null as the result.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>

#include "packages/liveops/DataLoading/RepeatUntilNotNullDataLoader.h"
#include "tests/packages/liveops/LiveOpsTest.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

// Gives its scripted results in order, then null; a result of -1 throws. Counts the loads
// and when (on the engine's clock) each began.
class ScriptedLoader final : public IDataLoader<std::optional<int>> {
public:
    explicit ScriptedLoader(std::deque<std::optional<int>> script) : m_script(std::move(script)) {}

    Engine::Task<std::optional<int>> LoadDataAsync() override {
        // Noted before anything can throw, so failed loads are counted too.
        starts.push_back(Engine::Clock::Get().Monotonic());
        std::optional<int> next;
        if (!m_script.empty()) {
            next = m_script.front();
            m_script.pop_front();
        }
        // An empty optional never equals -1, so null passes through. As this is a coroutine, the
        // error ends up in the task and not in the caller.
        if (next == -1) throw std::runtime_error("load failed");
        co_return next;
    }

    std::vector<std::chrono::nanoseconds> starts;

private:
    std::deque<std::optional<int>> m_script;
};

using Loader = RepeatUntilNotNullDataLoader<std::optional<int>>;

struct RepeatingLoaderTest : LiveOpsTest {
    Engine::Task<std::optional<int>> Load(std::deque<std::optional<int>> script) {
        inner = std::make_shared<ScriptedLoader>(std::move(script));
        loader = std::make_unique<Loader>(inner, logger);
        return loader->LoadDataAsync();
    }
    std::shared_ptr<ScriptedLoader> inner;
    // Kept in the fixture because the task goes on after Load has returned.
    std::unique_ptr<Loader> loader;
};

TEST_F(RepeatingLoaderTest, NullsAreRetriedASecondApart) {
    auto task = Load({std::nullopt, std::nullopt, 7});
    driver.StepFor(2500ms, 100ms);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 7);
    ASSERT_EQ(inner->starts.size(), 3u);
    EXPECT_GE(inner->starts[1] - inner->starts[0], 1000ms);
    EXPECT_GE(inner->starts[2] - inner->starts[1], 1000ms);
    // Two delays of 1000ms, with room for each to be noticed one 100ms step late: 2 x 1100 = 2200.
    EXPECT_LT(inner->starts[2] - inner->starts[0], 2200ms);
    ASSERT_EQ(logger->lines.size(), 2u);
    EXPECT_EQ(logger->lines[0], "[SVDLiveOps][Data] Result data is null, retrying to load with delay 1000ms.");
}

TEST_F(RepeatingLoaderTest, AValueAtOnceNeedsNoWait) {
    // No frame is stepped here, so the task has to be complete when Load returns.
    auto task = Load({3});
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 3);
    EXPECT_TRUE(logger->lines.empty());
}

TEST_F(RepeatingLoaderTest, AnErrorEndsTheLoadUnretried) {
    auto task = Load({std::nullopt, -1, 5});
    // Long enough for a third load at about 2000ms, so a count of 2 shows that the error was not
    // retried.
    driver.StepFor(3000ms, 100ms);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_EQ(inner->starts.size(), 2u);
    EXPECT_THROW(task.Result(), std::runtime_error);
}

// A load still retrying when the runtime goes ends with its null, neither faulted nor
// cancelled.
TEST(RepeatingLoader, TheRuntimesEndGivesTheNull) {
    auto clock = std::make_shared<Engine::FakeClock>();
    Engine::ScopedClock scopedClock{clock};
    Engine::ScopedMainThreadDispatcher dispatcher;
    auto logger = std::make_shared<RecordingLogger>();
    auto runtime = std::make_unique<Engine::Runtime>();
    Engine::FrameDriver driver{*runtime, *clock};
    // With an empty script each load gives null, so the task cannot end by itself.
    Loader loader(std::make_shared<ScriptedLoader>(std::deque<std::optional<int>>{}), logger);
    auto task = loader.LoadDataAsync();
    driver.StepFor(2500ms, 100ms);
    EXPECT_FALSE(task.IsCompleted());
    // The driver refers to this runtime and must not step after it. What is still queued is run by
    // draining the dispatcher, which outlives the runtime.
    runtime.reset();
    dispatcher.Drain();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_FALSE(task.IsCanceled());
    EXPECT_EQ(task.Result(), std::nullopt);
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
