/*
 * Checks that a runtime's cursor keeps its visibility and lock mode by itself and passes them on
 * to the device of the input source, if that source has one. A recording device turns each call
 * into a line of text, so a test can compare the exact sequence of calls. The current cursor
 * follows the runtime that is current.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Input/Cursor.h"
#include "engine/Input/ScriptedInputSource.h"
#include "tests/engine/App/EngineTest.h"

namespace Engine::Testing {
namespace {

struct RecordingCursorDevice final : ICursorDevice {
    std::vector<std::string> applied;
    void ApplyCursor(bool visible, CursorLockMode lockState) override {
        applied.push_back(std::string(visible ? "shown " : "hidden ") + std::string(Enum::Name(lockState)));
    }
};

struct SourceWithCursor final : IInputSource {
    // Held by the source, which the test also keeps, so the recorded calls can still be read after
    // the runtime has let go of the source.
    std::shared_ptr<RecordingCursorDevice> device = std::make_shared<RecordingCursorDevice>();
    void Poll(std::vector<InputEvent>&) override {}
    std::shared_ptr<ICursorDevice> CursorDevice() const override { return device; }
};

using Lines = std::vector<std::string>;

struct CursorTest : EngineTest {};

TEST_F(CursorTest, HeadlessTheValuesAreKept) {
    Cursor& cursor = Cursor::Current();
    EXPECT_EQ(&cursor, &runtime.Cursor());
    EXPECT_TRUE(cursor.Visible());
    EXPECT_EQ(cursor.LockState(), CursorLockMode::None);
    cursor.SetVisible(false);
    cursor.SetLockState(CursorLockMode::Confined);
    runtime.SetInputSource(std::make_shared<ScriptedInputSource>()); // a source without a cursor
    EXPECT_FALSE(cursor.Visible());
    EXPECT_EQ(cursor.LockState(), CursorLockMode::Confined);
}

TEST_F(CursorTest, TheWindowsDeviceGetsTheWholeStateWhenAttachedThenEveryChange) {
    runtime.Cursor().SetLockState(CursorLockMode::Locked);
    auto source = std::make_shared<SourceWithCursor>();
    runtime.SetInputSource(source);
    runtime.Cursor().SetVisible(false);
    runtime.Cursor().SetLockState(CursorLockMode::None);
    // 7 is refused: the mode stays None and the device is not called, so the recorded list ends
    // with "hidden None".
    runtime.Cursor().SetLockState(static_cast<CursorLockMode>(7));
    // Detaches the device. The SetVisible below changes the stored value without adding a fourth
    // recorded call.
    runtime.SetInputSource(nullptr);
    runtime.Cursor().SetVisible(true);
    EXPECT_EQ(source->device->applied, (Lines{"shown Locked", "hidden Locked", "hidden None"}));
    EXPECT_EQ(runtime.Cursor().LockState(), CursorLockMode::None) << "an undefined mode is refused";
    EXPECT_TRUE(log->Contains("7 is not a lock mode"));
}

TEST(CursorRuntimes, EachRuntimeHasItsOwnCursor) {
    Runtime first;
    first.Cursor().SetVisible(false);
    {
        // The newer runtime provides the current cursor while it lives. When it is destroyed, the
        // first one's cursor is current again, still hidden and without the lock set on the
        // second.
        Runtime second;
        EXPECT_TRUE(Cursor::Current().Visible());
        Cursor::Current().SetLockState(CursorLockMode::Locked);
    }
    EXPECT_FALSE(Cursor::Current().Visible());
    EXPECT_EQ(Cursor::Current().LockState(), CursorLockMode::None);
}

} // namespace
} // namespace Engine::Testing
