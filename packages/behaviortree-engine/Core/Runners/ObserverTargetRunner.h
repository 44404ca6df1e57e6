#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <exception>
#include <utility>

#include "packages/behaviortree-engine/Core/Observable/IObserver.h"
#include "packages/behaviortree-engine/Core/Runners/BehaviorTreeTargetRunner.h"
#include "packages/behaviortree-engine/Core/Runners/IObserverRunnerSubscribe.h"
#include "packages/behaviortree-engine/Core/Runners/ObserverSubscription.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

namespace BehaviorTree::Engine {

namespace Detail {
// The observer mechanics shared by the observer runners over a tree built from a target:
// each push of TObserve is a run request; errors are logged, completion unsubscribes.
template <typename TValue, typename TObserve>
class ObserverTargetRunnerBase : public BehaviorTreeTargetRunner<TValue>, public IObserver<TObserve> {
public:
    void UnSubscribe() { m_subscribe.Unsubscribe(); }

    void OnCompleted() override { UnSubscribe(); }
    void OnError(std::exception_ptr error) override { ::Engine::Log::Exception(error, "Observer runner"); }
    void OnNext(TObserve) override { this->Execute(); }

protected:
    void SubscribeTo(const ObservablePtr<TObserve>& source) {
        m_subscribe.Subscribe(source, ::Engine::Ref<IObserver<TObserve>>(this));
    }
    void OnDestroy() override { UnSubscribe(); }
    void Clear() { UnSubscribe(); }

private:
    ObserverSubscription<TObserve> m_subscribe;
};
} // namespace Detail

// ObserverTargetRunner<TValue>: each pushed value becomes Target and the tree is built
// from it (the cached graph of the first value while the tree component caches). Clear is
// public. ObserverTargetRunner<TValue, TObserve>: each TObserve pushed is a run request;
// Target comes from the subclass.
template <typename... T>
class ObserverTargetRunner;

template <typename TValue>
class ObserverTargetRunner<TValue> : public Detail::ObserverTargetRunnerBase<TValue, TValue>,
                                     public IObserverRunnerSubscribe<TValue> {
public:
    void Subscribe(ObservablePtr<TValue> value) override { this->SubscribeTo(value); }
    void OnNext(TValue value) override {
        m_target = std::move(value);
        this->Execute();
    }
    void Clear() { this->UnSubscribe(); }

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<ObserverTargetRunner>(*this); }

protected:
    TValue Target() override { return m_target; }

private:
    TValue m_target{};
};

template <typename TValue, typename TObserve>
class ObserverTargetRunner<TValue, TObserve> : public Detail::ObserverTargetRunnerBase<TValue, TObserve>,
                                               public IObserverRunnerSubscribe<TObserve> {
public:
    void Subscribe(ObservablePtr<TObserve> value) override { this->SubscribeTo(value); }
};

// Runs a tree built from a writable state each time the state pushes a change; Target (the
// state) comes from the subclass.
template <typename TValue>
class ObserverStateRunner : public Detail::ObserverTargetRunnerBase<StatePropertyPtr<TValue>, Entity>,
                            public IObserverStateRunnerSubscribe {
public:
    void Subscribe(ObservablePtr<Entity> value) override { this->SubscribeTo(value); }
};

// The same over a read-only state.
template <typename TValue>
class ObserverReadOnlyStateRunner : public Detail::ObserverTargetRunnerBase<ReadOnlyPropertyPtr<TValue>, Entity>,
                                    public IObserverStateRunnerSubscribe {
public:
    void Subscribe(ObservablePtr<Entity> value) override { this->SubscribeTo(value); }
};

} // namespace BehaviorTree::Engine
