#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/effects/Core/Effect.h"
#include "packages/effects/Core/PlayableEffect.h"
#include "tests/engine/App/EngineTest.h"

namespace Effects::Testing {

using Lines = std::vector<std::string>;

struct Trace {
    Lines lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    Lines Take() { return std::exchange(lines, {}); }
};

// An instant effect that writes "<id>.play" and "<id>.complete".
class InstantEffect final : public PlayableEffect<> {
public:
    Trace* trace = nullptr;
    std::string id;
    int plays = 0;

    ::Engine::Task<> PlayAsync() override {
        ++plays;
        if (trace) trace->Add(id + ".play");
        return ::Engine::Task<>::CompletedTask();
    }
    void Complete() override {
        if (trace) trace->Add(id + ".complete");
    }
};

// An effect that plays until the test ends it: Finish, Fail or Cancel end the running play's
// task that way; Complete() finishes it. Writes "<id>.play" and "<id>.complete".
class ScriptedEffect final : public Effect<> {
public:
    Trace* trace = nullptr;
    std::string id;
    float duration = 1.0f;
    bool failInCall = false; // PlayAsync returns a task that has already failed

    ::Engine::Task<> PlayAsync() override {
        if (trace) trace->Add(id + ".play");
        if (failInCall) return ::Engine::Task<>::FromException(std::make_exception_ptr(std::runtime_error(id + " failed")));
        m_play.emplace();
        return m_play->Task();
    }
    void Complete() override {
        if (trace) trace->Add(id + ".complete");
        Finish();
    }
    bool IsPlaying() const override { return m_play.has_value(); }
    float Duration() const override { return duration; }

    void Finish() { End([](auto& play) { play.TrySetResult(); }); }
    void Fail(const std::string& what) {
        End([&](auto& play) { play.TrySetException(std::make_exception_ptr(std::runtime_error(what))); });
    }
    void Cancel() { End([](auto& play) { play.TrySetCanceled(); }); }

private:
    template <typename F>
    void End(F&& end) {
        if (!m_play) return;
        auto play = std::move(*m_play);
        m_play.reset();
        end(play);
    }
    std::optional<::Engine::TaskCompletionSource<>> m_play;
};

// A runtime on a fake clock (frames of 1/64 s) with an active scene in which objects land.
struct EffectTest : ::Engine::Testing::EngineTest {
    static constexpr std::chrono::nanoseconds Frame{15'625'000};

    EffectTest() { runtime.Scenes().SetActiveScene(scene); }

    void Step(int frames = 1) { driver.Step(frames, Frame); }
    ::Engine::GameObject& Object(std::string name = "Effects") { return ::Engine::GameObject::Create(std::move(name)); }

    InstantEffect& Instant(const std::string& id) {
        auto& effect = Object(id).AddComponent<InstantEffect>();
        effect.trace = &trace;
        effect.id = id;
        return effect;
    }
    ScriptedEffect& Scripted(const std::string& id) {
        auto& effect = Object(id).AddComponent<ScriptedEffect>();
        effect.trace = &trace;
        effect.id = id;
        return effect;
    }

    ::Engine::Scene scene = runtime.Scenes().CreateScene("Effects");
    Trace trace;
};

} // namespace Effects::Testing
