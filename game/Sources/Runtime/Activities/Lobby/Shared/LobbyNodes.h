#pragma once

#include <exception>
#include <functional>
#include <string>
#include <memory>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"
#include "packages/effects/Core/Effect.h"

// Small nodes the lobby's chapter trees share.
namespace Client::Runtime::LobbyNodes {

using TreeNodes::Action;
using TreeNodes::Condition;
using TreeNodes::SetActive;

// A try node: what the action throws is logged, and the node succeeds all the same.
inline BehaviorTree::NodePtr Try(std::function<void()> action) {
    return Action([action = std::move(action)] {
        try {
            action();
        } catch (...) {
            Engine::Log::Exception(std::current_exception());
        }
    });
}
using TreeNodes::WaitUntil;
// Then when the condition holds at the node's start; Success otherwise.
inline BehaviorTree::NodePtr If(std::function<bool()> condition, BehaviorTree::NodePtr then) {
    return BehaviorTree::BehaviorTreeIf::Create(Condition(std::move(condition)))->Then(std::move(then));
}
// Plays an effect (none set: nothing); the wait below ends at once for a missing one.
template <typename E>
BehaviorTree::NodePtr Play(Engine::Ref<E> effect) {
    return Action([effect] {
        if (effect) effect->Play();
    });
}
template <typename E>
BehaviorTree::NodePtr WaitWhilePlaying(Engine::Ref<E> effect) {
    return WaitUntil([effect] { return !effect || !effect->IsPlaying(); });
}

inline void SetLabel(const Engine::Ref<Engine::TextLabel>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// Runs its target and always succeeds: a failure or an exception of the target is logged as
// "<what> failed; going on." (an exception with its entry first).
class Guarded final : public BehaviorTree::INode {
public:
    Guarded(std::string what, BehaviorTree::NodePtr target) : m_what(std::move(what)), m_target(std::move(target)) {}

    void OnStart() override {
        m_failed = false;
        Run([this] { m_target->OnStart(); });
    }
    BehaviorTree::NodeStatus Execute() override {
        auto status = BehaviorTree::NodeStatus::Failure;
        if (!m_failed) Run([&] { status = m_target->Execute(); });
        if (status == BehaviorTree::NodeStatus::Running) return status;
        if (m_failed || status == BehaviorTree::NodeStatus::Failure) Engine::Log::Error("{} failed; going on.", m_what);
        return BehaviorTree::NodeStatus::Success;
    }
    void OnEnd() override {
        Run([this] { m_target->OnEnd(); });
    }

private:
    template <typename F>
    void Run(F&& step) {
        try {
            step();
        } catch (...) {
            Engine::Log::Exception(std::current_exception());
            m_failed = true;
        }
    }

    std::string m_what;
    BehaviorTree::NodePtr m_target;
    bool m_failed = false;
};

} // namespace Client::Runtime::LobbyNodes
