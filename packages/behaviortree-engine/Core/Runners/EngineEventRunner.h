#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <tuple>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/UiEvent.h"
#include "packages/behaviortree-engine/Core/Runners/EventSubscription.h"
#include "packages/behaviortree-engine/Core/Runners/IRunnerSubscribe.h"
#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace BehaviorTree::Engine {

// Starts its tree each time MainEvent fires, with EngineEventRunner<>, <TValue> or
// <TValue1, TValue2> for events of zero to two arguments.
// - Subscribe adds the listener to MainEvent (read now); a second Subscribe without
//   UnSubscribe logs "Trying to subscribe without unsubscribe!" and replaces it.
// - With the automatic flag set the runner subscribes when created (Awake); it
//   unsubscribes when destroyed. Disabling the component does not unsubscribe.
// - OnNext stores the event's arguments (Target, Target1, Target2) and calls Execute.
template <typename... T>
class EngineEventRunner;

template <>
class EngineEventRunner<> : public PlainTreeRunner, public IRunnerSubscribe {
public:
    bool SubscribeAutomatically = false;

    void Subscribe() override {
        m_subscription.Subscribe(MainEvent(), [self = ::Engine::Ref<EngineEventRunner>(this)] {
            if (EngineEventRunner* runner = self.Get()) runner->Execute();
        });
    }
    void UnSubscribe() { m_subscription.Unsubscribe(); }

protected:
    EngineEventRunner() = default;
    virtual ::Engine::UiEvent<>& MainEvent() = 0;
    void Awake() override {
        if (SubscribeAutomatically) Subscribe();
    }
    void OnDestroy() override { UnSubscribe(); }
    void Clear() { UnSubscribe(); }

private:
    Detail::EventSubscription m_subscription;
};

template <typename TValue>
class EngineEventRunner<TValue> : public PlainTreeRunner, public IRunnerSubscribe {
public:
    bool m_subscribeAutomatically = false;

    void Subscribe() override {
        m_subscription.Subscribe(MainEvent(), [self = ::Engine::Ref<EngineEventRunner>(this)](TValue value) {
            if (EngineEventRunner* runner = self.Get()) runner->OnNext(std::move(value));
        });
    }
    void UnSubscribe() { m_subscription.Unsubscribe(); }

protected:
    EngineEventRunner() = default;
    virtual ::Engine::UiEvent<TValue>& MainEvent() = 0;
    virtual void OnNext(TValue value) {
        m_target = std::move(value);
        Execute();
    }
    const TValue& Target() const noexcept { return m_target; }
    void Awake() override {
        if (m_subscribeAutomatically) Subscribe();
    }
    void OnDestroy() override { UnSubscribe(); }
    void Clear() { UnSubscribe(); }

private:
    TValue m_target{};
    Detail::EventSubscription m_subscription;
};

template <typename TValue1, typename TValue2>
class EngineEventRunner<TValue1, TValue2> : public PlainTreeRunner, public IRunnerSubscribe {
public:
    bool m_subscribeAutomatically = false;

    void Subscribe() override {
        m_subscription.Subscribe(MainEvent(), [self = ::Engine::Ref<EngineEventRunner>(this)](TValue1 value1, TValue2 value2) {
            if (EngineEventRunner* runner = self.Get()) runner->OnNext(std::move(value1), std::move(value2));
        });
    }
    void UnSubscribe() { m_subscription.Unsubscribe(); }

protected:
    EngineEventRunner() = default;
    virtual ::Engine::UiEvent<TValue1, TValue2>& MainEvent() = 0;
    virtual void OnNext(TValue1 value1, TValue2 value2) {
        m_target1 = std::move(value1);
        m_target2 = std::move(value2);
        Execute();
    }
    const TValue1& Target1() const noexcept { return m_target1; }
    const TValue2& Target2() const noexcept { return m_target2; }
    void Awake() override {
        if (m_subscribeAutomatically) Subscribe();
    }
    void OnDestroy() override { UnSubscribe(); }
    void Clear() { UnSubscribe(); }

private:
    TValue1 m_target1{};
    TValue2 m_target2{};
    Detail::EventSubscription m_subscription;
};

} // namespace BehaviorTree::Engine
