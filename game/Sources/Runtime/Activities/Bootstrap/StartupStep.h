#pragma once

#include <exception>
#include <string>
#include <utility>

#include "engine/Core/Log.h"
#include "packages/behaviortree/Core/Nodes/INode.h"

namespace Client::Runtime {

// One guarded step of the start-up: the target runs as usual, and a Failure or an exception
// of its OnStart, a tick or its OnEnd is logged as "Start-up step <label> failed" and answers
// Success, so the start goes on. `failed` (optional) becomes true when that happens and is
// cleared at every OnStart.
class StartupStep final : public BehaviorTree::INode {
public:
    StartupStep(std::string label, BehaviorTree::NodePtr target, std::shared_ptr<bool> failed = nullptr)
        : m_label(std::move(label)), m_target(std::move(target)), m_failed(std::move(failed)) {}

    void OnStart() override {
        m_done = false;
        m_started = false;
        if (m_failed) *m_failed = false;
        try {
            m_target->OnStart();
            m_started = true;
        } catch (...) {
            Fail(std::current_exception());
        }
    }
    BehaviorTree::NodeStatus Execute() override {
        if (m_done) return BehaviorTree::NodeStatus::Success;
        try {
            const BehaviorTree::NodeStatus status = m_target->Execute();
            if (status == BehaviorTree::NodeStatus::Running) return status;
            if (status == BehaviorTree::NodeStatus::Failure) Fail(nullptr);
        } catch (...) {
            Fail(std::current_exception());
        }
        m_done = true;
        return BehaviorTree::NodeStatus::Success;
    }
    void OnEnd() override {
        if (!m_started) return;
        m_started = false;
        try {
            m_target->OnEnd();
        } catch (...) {
            Fail(std::current_exception());
        }
    }

private:
    void Fail(const std::exception_ptr& error) {
        m_done = true;
        if (m_failed) *m_failed = true;
        if (!error) {
            Engine::Log::Error("Start-up step {} failed", m_label);
            return;
        }
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Engine::Log::Error("Start-up step {} failed: {}", m_label, e.what());
        } catch (...) {
            Engine::Log::Error("Start-up step {} failed: unknown error", m_label);
        }
    }

    std::string m_label;
    BehaviorTree::NodePtr m_target;
    std::shared_ptr<bool> m_failed;
    bool m_started = false;
    bool m_done = false;
};

} // namespace Client::Runtime
