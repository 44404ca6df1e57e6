/*
 * Checks when the hooks added to a runtime's frame phases run, and what they may do while running.
 * The fixture puts a probe behaviour into a scene; the probe and the hooks write to the same list
 * of lines, so the list shows the order of one driver step. Each test adds its hooks, steps the
 * driver and compares the list.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "tests/engine/App/EngineTest.h"

namespace Engine::Testing {
namespace {

using Lines = std::vector<std::string>;

class PhaseProbe final : public Behaviour {
public:
    Lines* lines = nullptr;

protected:
    void Update() override { lines->push_back("Update"); }
    void LateUpdate() override { lines->push_back("LateUpdate"); }
};

struct PhaseHooksTest : EngineTest {
    PhaseHooksTest() {
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Hooks"));
        GameObject::Create("Probe").AddComponent<PhaseProbe>().lines = &lines;
        driver.Step(); // the probe starts
        // Drops what the probe wrote in its first frame, so that each test starts from an empty
        // list.
        lines.clear();
    }
    Lines lines;
};

// The network phase follows input, before any behaviour runs; the tween phase lies between
// Update and the dispatcher; each hook runs after its phase's own work.
TEST_F(PhaseHooksTest, HooksRunInTheirPhaseAfterTheEnginesWork) {
    // The hooks are added out of phase order on purpose of the check: the order expected below can
    // come only from the phases.
    runtime.AddPhaseHook(FramePhase::Dispatcher, [this] { lines.push_back("dispatcher hook"); });
    runtime.AddPhaseHook(FramePhase::Network, [this] {
        lines.push_back(runtime.Phase() == FramePhase::Network ? "network hook" : "network hook, wrong phase");
    });
    runtime.AddPhaseHook(FramePhase::Input, [this] { lines.push_back("input hook"); });
    runtime.AddPhaseHook(FramePhase::Tweens, [this] { lines.push_back("tweens hook"); });
    runtime.AddPhaseHook(FramePhase::Update, [this] { lines.push_back("update hook"); });
    dispatcher->Post([this] { lines.push_back("posted"); });
    driver.Step();
    EXPECT_EQ(lines, (Lines{"input hook", "network hook", "Update", "update hook", "tweens hook", "posted",
                            "dispatcher hook", "LateUpdate"}));
}

TEST_F(PhaseHooksTest, HooksMayRemoveThemselvesAndAddOthersForTheNextFrame) {
    // The hook captures self by reference because its number is known only once AddPhaseHook has
    // returned; self must outlive the steps below.
    std::uint64_t self = 0;
    self = runtime.AddPhaseHook(FramePhase::Tweens, [this, &self] {
        lines.push_back("once");
        runtime.RemovePhaseHook(self);
        runtime.AddPhaseHook(FramePhase::Tweens, [this] { lines.push_back("added"); });
    });
    // This hook stays and throws in both frames. LateUpdate still follows it, and in the second
    // frame so does the "added" line from the same phase.
    runtime.AddPhaseHook(FramePhase::Tweens, [] { throw std::runtime_error("hook broke"); });
    driver.Step();
    EXPECT_EQ(lines, (Lines{"Update", "once", "LateUpdate"}));
    lines.clear();
    driver.Step();
    EXPECT_EQ(lines, (Lines{"Update", "added", "LateUpdate"}));
    EXPECT_TRUE(log->Contains("hook broke")) << "a throwing hook is logged and the frame goes on";
}

} // namespace
} // namespace Engine::Testing
