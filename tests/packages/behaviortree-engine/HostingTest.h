#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "packages/behaviortree/Core/Nodes/Node.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/SceneManager.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "tests/engine/App/EngineTest.h"

namespace BehaviorTree::Engine::Testing {

using Lines = std::vector<std::string>;

struct Trace {
    Lines lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    Lines Take() { return std::exchange(lines, {}); }
};

// Writes "<id>.start", "<id>.tick", "<id>.end". Each tick answers the next scripted status
// (the last one again once the script is used up); "throw" in place of a status throws.
// throwOnStart / throwOnEnd make those calls throw.
class RecordingNode final : public Node {
public:
    RecordingNode(Trace& trace, std::string id, std::vector<std::string> script)
        : m_trace(trace), m_id(std::move(id)), m_script(std::move(script)) {}

    bool throwOnStart = false;
    bool throwOnEnd = false;
    int ticks = 0;

    void OnStart() override {
        m_trace.Add(m_id + ".start");
        m_next = 0;
        if (throwOnStart) throw std::runtime_error(m_id + " start failed");
    }
    NodeStatus Execute() override {
        m_trace.Add(m_id + ".tick");
        ++ticks;
        const std::string& step = m_script[m_next < m_script.size() ? m_next : m_script.size() - 1];
        ++m_next;
        if (step == "throw") throw std::runtime_error(m_id + " tick failed");
        if (step == "success") return NodeStatus::Success;
        if (step == "failure") return NodeStatus::Failure;
        return NodeStatus::Running;
    }
    void OnEnd() override {
        m_trace.Add(m_id + ".end");
        if (throwOnEnd) throw std::runtime_error(m_id + " end failed");
    }

private:
    Trace& m_trace;
    std::string m_id;
    std::vector<std::string> m_script;
    std::size_t m_next = 0;
};

// Destroys `target` with DestroyImmediate in one step ("start", "tick", "end"), then answers
// `status` there ("throw" throws after the destroy). Other ticks answer Success when
// `finishes`, else Running.
class DestroyingNode final : public Node {
public:
    DestroyingNode(Trace& trace, ::Engine::Ref<::Engine::GameObject> target, std::string at, std::string status,
                   bool finishes)
        : m_trace(trace), m_target(std::move(target)), m_at(std::move(at)), m_status(std::move(status)),
          m_finishes(finishes) {}

    void OnStart() override { Step("start"); }
    NodeStatus Execute() override {
        if (m_at != "tick") return m_finishes ? NodeStatus::Success : NodeStatus::Running;
        Step("tick");
        return m_status == "success" ? NodeStatus::Success : NodeStatus::Running;
    }
    void OnEnd() override { Step("end"); }

private:
    void Step(const char* step) {
        if (m_at != step || !m_target) return;
        ::Engine::DestroyImmediate(m_target);
        m_trace.Add(std::string("destroyed in ") + step);
        if (m_status == "throw") throw std::runtime_error("failed after the destroy");
    }

    Trace& m_trace;
    ::Engine::Ref<::Engine::GameObject> m_target;
    std::string m_at;
    std::string m_status;
    bool m_finishes;
};

// A tree component whose Build calls `build` and counts the builds.
class FuncTree final : public ComponentBehaviorTree<> {
public:
    std::function<NodePtr()> build;
    int builds = 0;

    std::shared_ptr<::Engine::Component> Clone() const override {
        auto copy = std::make_shared<FuncTree>(*this);
        copy->builds = 0;
        return copy;
    }

protected:
    NodePtr Build() override {
        ++builds;
        return build();
    }
};

template <typename T>
class FuncTreeOf final : public ComponentBehaviorTree<T> {
public:
    std::function<NodePtr(T)> build;
    std::vector<T> arguments;

protected:
    NodePtr Build(T data) override {
        arguments.push_back(data);
        return build(std::move(data));
    }
};

// A runtime on a fake clock (frames of 1/64 s, one fixed step each) with a loaded, active
// scene "Hosting" in which new objects land.
struct HostingTest : ::Engine::Testing::EngineTest {
    static constexpr std::chrono::nanoseconds Frame{15'625'000};

    HostingTest() {
        runtime.Time().SetFixedDeltaTime(1.0f / 64.0f);
        runtime.Scenes().SetActiveScene(scene);
    }

    void Step(int frames = 1) { driver.Step(frames, Frame); }

    std::shared_ptr<RecordingNode> Node(std::string id, std::vector<std::string> script) {
        return std::make_shared<RecordingNode>(trace, std::move(id), std::move(script));
    }
    ::Engine::GameObject& Object(std::string name = "Flow") { return ::Engine::GameObject::Create(std::move(name)); }

    ::Engine::Scene scene = runtime.Scenes().CreateScene("Hosting");
    Trace trace;
};

} // namespace BehaviorTree::Engine::Testing
