/*
 * Helpers that turn engine callbacks into text lines, so a test can compare the exact order of
 * events. A behaviour, a renderer and a destruction marker append to one shared `Trace`, which the
 * test empties with `Take` between steps. They hold it by pointer or reference without owning it,
 * so the trace must outlive them; `TracedEngineTest` arranges that for objects of its runtime.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/App/IRenderer.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/Installer.h"
#include "engine/Scenes/Behaviour.h"
#include "tests/engine/App/EngineTest.h"

namespace Engine::Testing {

using Lines = std::vector<std::string>;

struct Trace {
    Lines lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    // Leaves the list empty, so each check sees only the lines added since the last one.
    Lines Take() { return std::exchange(lines, {}); }
};

// Writes "<id>.<callback>" for every lifecycle callback; hooks run after the line is written.
class TraceBehaviour : public Behaviour {
public:
    // Null until `Setup`; a behaviour without a trace writes nothing, but its hooks still run.
    Trace* trace = nullptr;
    std::string id;
    bool traceFrames = true; // Update, LateUpdate, FixedUpdate
    std::function<void(TraceBehaviour&)> onAwake;
    std::function<void(TraceBehaviour&)> onStart;
    std::function<void(TraceBehaviour&)> onUpdate;
    std::function<void(TraceBehaviour&)> onDestroy;
    std::function<void(TraceBehaviour&, DiContainer&)> onInject;

    TraceBehaviour& Setup(Trace& t, std::string name) {
        trace = &t;
        id = std::move(name);
        return *this;
    }
    // The copy shares the trace, id and hooks, so lines of a clone look like those of its source.
    // Hooks receive the behaviour as an argument, which lets a copied hook act on the clone.
    std::shared_ptr<Component> Clone() const override { return std::make_shared<TraceBehaviour>(*this); }

    void Write(const std::string& what) {
        if (trace) trace->Add(id + "." + what);
    }

protected:
    void Inject(DiContainer& container) override {
        Write("Inject");
        if (onInject) onInject(*this, container);
    }
    void Awake() override {
        Write("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override {
        Write("Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        if (traceFrames) Write("Update");
        // Runs even when `traceFrames` is false, which silences only the line.
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override {
        if (traceFrames) Write("LateUpdate");
    }
    void FixedUpdate() override {
        if (traceFrames) Write("FixedUpdate");
    }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override {
        Write("OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Write(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Write("Quit"); }
};

class FunctionInstaller final : public IInstaller {
public:
    explicit FunctionInstaller(std::function<void(DiContainer&)> install) : m_install(std::move(install)) {}
    // An empty function throws std::bad_function_call here.
    void InstallBindings(DiContainer& container) override { m_install(container); }

private:
    std::function<void(DiContainer&)> m_install;
};

class TraceRenderer final : public IRenderer {
public:
    explicit TraceRenderer(Trace& trace) : m_trace(trace) {}
    void Render(Runtime&) override { m_trace.Add("render"); }

private:
    Trace& m_trace;
};

// Writes a line when destroyed: shows that a routine's frame was torn down.
struct DestroyMarker {
    // Used unchecked in the destructor, so it must not be null. A copied marker writes its line
    // once more.
    Trace* trace;
    std::string line;
    ~DestroyMarker() { trace->Add(line); }
};

// An EngineTest with a trace that outlives the runtime: the runtime is shut down (and its
// objects write their last callbacks) before the trace goes.
struct TracedEngineTest : EngineTest {
    Trace trace;
    // Members of a derived class are destroyed before its base, so `trace` would go before
    // `runtime`; this body runs ahead of both.
    ~TracedEngineTest() override { runtime.Shutdown(); }
};

} // namespace Engine::Testing
