#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/Core/Log.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"

namespace Client::Runtime {

// A command run as a node: Success once it returned; what it throws is logged as
// "<what> failed: <message>" and answers Failure.
class LoggedStep final : public BehaviorTree::BehaviorAction {
public:
    LoggedStep(std::string what, std::function<void()> step) : m_what(std::move(what)), m_step(std::move(step)) {}

    BehaviorTree::NodeStatus Execute() override {
        try {
            m_step();
            return BehaviorTree::NodeStatus::Success;
        } catch (const std::exception& e) {
            Engine::Log::Error("{} failed: {}", m_what, e.what());
        } catch (...) {
            Engine::Log::Error("{} failed", m_what);
        }
        return BehaviorTree::NodeStatus::Failure;
    }

private:
    std::string m_what;
    std::function<void()> m_step;
};

// Runs an analytics call; what it throws is logged as "Level analytics failed: <message>" and
// goes no further (analytics never stop a flow).
template <typename F>
void SendLevelAnalytics(F&& send) noexcept {
    try {
        send();
    } catch (const std::exception& e) {
        Engine::Log::Error("Level analytics failed: {}", e.what());
    } catch (...) {
        Engine::Log::Error("Level analytics failed");
    }
}

} // namespace Client::Runtime
