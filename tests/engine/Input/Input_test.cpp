/*
 * Feeds scripted pointer, touch, key and text events to a runtime and checks what the polled input
 * state reports frame by frame. Events queue up in the source until a driver step consumes them,
 * so each step below is one frame. Much of the checking is about events that arrive together but
 * must be spread over several frames so that polling code sees each change. The axis tests also
 * give the step a fixed duration, because smoothing depends on elapsed time.
 */
#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Input/Input.h"
#include "engine/Input/ScriptedInputSource.h"
#include "tests/engine/App/EngineTest.h"

namespace Engine::Testing {
namespace {

struct InputTest : EngineTest {
    std::shared_ptr<ScriptedInputSource> source = std::make_shared<ScriptedInputSource>();
    Input& input = runtime.Input();

    InputTest() { runtime.SetInputSource(source); }
};

TEST_F(InputTest, PointerPressHoldRelease) {
    source->PressPointer({10, 20});
    driver.Step();
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_FALSE(input.GetMouseButtonUp(0));
    EXPECT_EQ(input.MousePosition(), Vector3(10, 20, 0));
    EXPECT_TRUE(input.AnyKeyDown());

    source->MovePointer({15, 25});
    driver.Step();
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    // The held mouse button is also reported as a touch, so code written for touches works with a
    // mouse.
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // Movement since the previous frame: (15 - 10, 25 - 20) = (5, 5).
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(5, 5));

    driver.Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);

    source->ReleasePointer({15, 25});
    driver.Step();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
    // The released touch stays listed for one frame with the phase Ended, so pollers can see it,
    // and is gone in the next.
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    driver.Step();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.GetMouseButtonUp(0));
    EXPECT_THROW(input.GetTouch(0), ArgumentOutOfRangeError);
}

// If both events took effect in one frame, the button would never be seen as held. The release is
// therefore put off to the next frame, for pointer and keys alike.
TEST_F(InputTest, APressAndReleaseInOneFrameSpreadOverTwo) {
    source->PressPointer({1, 1});
    source->ReleasePointer({1, 1});
    source->PressKey(KeyCode::Space);
    source->ReleaseKey(KeyCode::Space);
    driver.Step();
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_FALSE(input.GetMouseButtonUp(0));
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
    driver.Step();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(input.GetKey(KeyCode::Space));
}

TEST_F(InputTest, APressAfterTypedTextWaitsForTheNextFrameWithAllThatFollows) {
    // Typed, then a press and release elsewhere, then typed again, all in one slow frame.
    source->TypeText("An");
    // The press follows typed text, so it and everything after it waits. Frame one has just "An",
    // frame two the press, "x" and Return, and frame three the release.
    source->PressPointer({5, 5});
    source->ReleasePointer({5, 5});
    source->TypeText("x");
    source->PressKey(KeyCode::Return);
    driver.Step();
    EXPECT_EQ(input.InputString(), "An");
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Return));
    driver.Step();
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.MousePosition(), Vector3(5, 5, 0));
    EXPECT_FALSE(input.GetMouseButtonUp(0)); // a release waits for the frame after its press
    EXPECT_EQ(input.InputString(), "x");      // typed after the press: read with the focus it moved
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Return));
    driver.Step();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_EQ(input.InputString(), "");

    // A touch after typed text waits the same way; a press with no text before it does not.
    source->TypeText("b");
    source->BeginTouch(3, {7, 7});
    driver.Step();
    EXPECT_EQ(input.TouchCount(), 0);
    driver.Step();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    source->EndTouch(3, {7, 7});
    // The first of these steps reports the touch as ended and the second drops it, so the press
    // below starts from an empty state.
    driver.Step();
    driver.Step();
    source->PressPointer({1, 1});
    source->TypeText("c");
    driver.Step();
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.InputString(), "c");
}

TEST_F(InputTest, TouchesDriveThePrimaryPointer) {
    source->BeginTouch(4, {30, 40});
    source->BeginTouch(9, {70, 80});
    driver.Step();
    EXPECT_EQ(input.TouchCount(), 2);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.MousePosition(), Vector3(30, 40, 0)) << "the first touch is the pointer";
    // Index 1 is the position in the list; fingerId is the number the source gave the touch.
    EXPECT_EQ(input.GetTouch(1).fingerId, 9);
    input.SetMultiTouchEnabled(false);
    // The setting filters the touches already present, with no step in between, and turning it
    // back on brings the second one back.
    EXPECT_EQ(input.TouchCount(), 1);
    input.SetMultiTouchEnabled(true);

    source->MoveTouch(4, {35, 45});
    source->EndTouch(9, {70, 80});
    driver.Step();
    EXPECT_EQ(input.MousePosition(), Vector3(35, 45, 0));
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.GetMouseButton(0)) << "the second finger does not release the pointer";
    source->EndTouch(4, {35, 45});
    driver.Step();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
}

TEST_F(InputTest, KeysByCodeAndName) {
    source->PressKey(KeyCode::LeftShift);
    source->PressKey(KeyCode::A);
    source->PressKey(KeyCode::A); // repeat
    source->TypeText("é");
    driver.Step();
    EXPECT_TRUE(input.GetKeyDown("left shift"));
    EXPECT_TRUE(input.GetKey("a"));
    EXPECT_FALSE(input.GetKey("b"));
    EXPECT_EQ(input.InputString(), "é");
    EXPECT_THROW(input.GetKey("no such key"), ArgumentError);

    // `name` is the text that key lookups accept, while `member` is the enumerator's own spelling.
    // The two differ for digits: Alpha7 is "7" and Keypad3 is "[3]", so the two rows of number
    // keys stay distinct.
    struct Case {
        KeyCode key;
        const char* name;
        const char* member;
    };
    for (const Case& c : {Case{KeyCode::Space, "space", "Space"}, Case{KeyCode::Alpha7, "7", "Alpha7"},
                          Case{KeyCode::Keypad3, "[3]", "Keypad3"}, Case{KeyCode::F12, "f12", "F12"},
                          Case{KeyCode::UpArrow, "up", "UpArrow"}, Case{KeyCode::Mouse1, "mouse 1", "Mouse1"}}) {
        EXPECT_EQ(KeyName(c.key), c.name);
        EXPECT_EQ(KeyFromName(c.name), c.key);
        EXPECT_EQ(KeyCodeName(c.key), c.member);
    }
    // A frame without new events: the keys are still held but were not pressed in this frame,
    // which is the difference between the two checks.
    driver.Step();
    EXPECT_TRUE(input.AnyKey());
    EXPECT_FALSE(input.AnyKeyDown());
}

TEST_F(InputTest, AxesFollowTheirKeysRawAndSmoothed) {
    using std::chrono::milliseconds;
    source->PressKey(KeyCode::D);
    // At 3 units per second, 0.1 s moves the smoothed value from 0 to 0.3, while the raw value
    // jumps to 1 at once.
    driver.Step(1, milliseconds(100));
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_NEAR(input.GetAxis("Horizontal"), 0.3f, 1e-5f) << "3 per second";
    EXPECT_EQ(input.GetAxisRaw("Vertical"), 0.0f);
    // Five more steps would give 0.3 + 5 * 0.3 = 1.8; the value stops exactly at the raw 1, so an
    // exact comparison works.
    driver.Step(5, milliseconds(100));
    EXPECT_EQ(input.GetAxis("Horizontal"), 1.0f) << "no further than the raw value";

    source->PressKey(KeyCode::LeftArrow);
    driver.Step(1, milliseconds(100));
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f) << "both directions held";
    // The raw value is now 0, so the smoothed one falls by one step: 1.0 - 0.3 = 0.7.
    EXPECT_NEAR(input.GetAxis("Horizontal"), 0.7f, 1e-5f) << "back toward 0";
    source->ReleaseKey(KeyCode::D);
    driver.Step(1, milliseconds(100));
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), -1.0f);
    // The 0.7 is dropped to 0 before moving, giving -0.3. Without that reset the result would be
    // 0.7 - 0.3 = 0.4, still pointing the old way.
    EXPECT_NEAR(input.GetAxis("Horizontal"), -0.3f, 1e-5f) << "a reversal starts from the centre";
    source->ReleaseKey(KeyCode::LeftArrow);
    source->PressKey(KeyCode::W);
    driver.Step(1, milliseconds(100));
    // With no key held the value returns to the centre: -0.3 + 0.3 = 0.
    EXPECT_NEAR(input.GetAxis("Horizontal"), 0.0f, 1e-5f);
    EXPECT_EQ(input.GetAxisRaw("Vertical"), 1.0f);

    EXPECT_THROW(input.GetAxis("Jump"), ArgumentError);
    EXPECT_THROW(input.GetAxisRaw("horizontal"), ArgumentError) << "names are exact";
}

} // namespace
} // namespace Engine::Testing
