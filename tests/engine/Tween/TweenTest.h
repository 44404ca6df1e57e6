#pragma once

#include <chrono>

#include "engine/Scenes/SceneManager.h"
#include "engine/Tween/TweenManager.h"
#include "engine/Tween/Tweens.h"
#include "tests/engine/App/EngineTest.h"

namespace Engine::Testing {

// A runtime whose frames last a quarter of a second, so tween times are exact in float.
struct TweenTest : EngineTest {
    static constexpr std::chrono::nanoseconds Quarter{250'000'000};

    TweenTest() { runtime.Scenes().SetActiveScene(scene); }
    void Frames(int count = 1) { driver.Step(count, Quarter); }

    Scene scene = runtime.Scenes().CreateScene("Tweens");
    float value = 0.0f;
    Tween FloatTo(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

} // namespace Engine::Testing
