#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <utility>

#include "engine/Ui/UiEvent.h"
#include "packages/behaviortree-engine/Core/Runners/BehaviorTreeTargetRunner.h"
#include "packages/behaviortree-engine/Core/Runners/EventSubscription.h"
#include "packages/behaviortree-engine/Core/Runners/IRunnerSubscribe.h"

namespace BehaviorTree::Engine {

// Starts its tree, built from Target, each time MainEvent fires.
// - EngineEventTargetRunner<TValue>: MainEvent has no argument; the runner never subscribes
//   by itself, only after a call of Subscribe. Clear is public.
// - EngineEventTargetRunner<TValue, TEventValue>: MainEvent has one argument, stored as
//   UTarget before Execute; subscribes when created if SubscribeAutomatically is set.
// Both unsubscribe when destroyed; disabling the component does not unsubscribe.
template <typename... T>
class EngineEventTargetRunner;

template <typename TValue>
class EngineEventTargetRunner<TValue> : public BehaviorTreeTargetRunner<TValue>, public IRunnerSubscribe {
public:
    void Subscribe() override {
        m_subscription.Subscribe(MainEvent(), [self = ::Engine::Ref<EngineEventTargetRunner>(this)] {
            if (EngineEventTargetRunner* runner = self.Get()) runner->Execute();
        });
    }
    void UnSubscribe() { m_subscription.Unsubscribe(); }
    void Clear() { UnSubscribe(); }

protected:
    EngineEventTargetRunner() = default;
    virtual ::Engine::UiEvent<>& MainEvent() = 0;
    void OnDestroy() override { UnSubscribe(); }

private:
    Detail::EventSubscription m_subscription;
};

template <typename TValue, typename TEventValue>
class EngineEventTargetRunner<TValue, TEventValue> : public BehaviorTreeTargetRunner<TValue>, public IRunnerSubscribe {
public:
    bool SubscribeAutomatically = false;

    void Subscribe() override {
        m_subscription.Subscribe(MainEvent(), [self = ::Engine::Ref<EngineEventTargetRunner>(this)](TEventValue value) {
            if (EngineEventTargetRunner* runner = self.Get()) runner->OnNext(std::move(value));
        });
    }
    void UnSubscribe() { m_subscription.Unsubscribe(); }

protected:
    EngineEventTargetRunner() = default;
    virtual ::Engine::UiEvent<TEventValue>& MainEvent() = 0;
    virtual void OnNext(TEventValue value) {
        m_uTarget = std::move(value);
        this->Execute();
    }
    const TEventValue& UTarget() const noexcept { return m_uTarget; }
    void Awake() override {
        if (SubscribeAutomatically) Subscribe();
    }
    void OnDestroy() override { UnSubscribe(); }
    void Clear() { UnSubscribe(); }

private:
    TEventValue m_uTarget{};
    Detail::EventSubscription m_subscription;
};

} // namespace BehaviorTree::Engine
