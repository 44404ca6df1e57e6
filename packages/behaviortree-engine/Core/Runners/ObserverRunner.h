#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <exception>

#include "packages/behaviortree-engine/Core/Observable/IObserver.h"
#include "packages/behaviortree-engine/Core/Runners/IObserverRunnerSubscribe.h"
#include "packages/behaviortree-engine/Core/Runners/ObserverSubscription.h"
#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace BehaviorTree::Engine {

// Starts its tree on every value pushed by the source it was subscribed to.
// - Subscribe(source): a second one without UnSubscribe logs a warning and replaces it.
// - OnError logs the exception and stays subscribed; OnCompleted unsubscribes; so does
//   destroying the component. The runner never subscribes by itself.
// - Pushes from another thread are posted to the main thread before they reach the runner.
template <typename TValue>
class ObserverRunner : public PlainTreeRunner, public IObserver<TValue>, public IObserverRunnerSubscribe<TValue> {
public:
    void Subscribe(ObservablePtr<TValue> value) override {
        m_subscribe.Subscribe(value, ::Engine::Ref<IObserver<TValue>>(this));
    }
    void UnSubscribe() { m_subscribe.Unsubscribe(); }

    void OnCompleted() override { UnSubscribe(); }
    void OnError(std::exception_ptr error) override { ::Engine::Log::Exception(error, "ObserverRunner"); }
    void OnNext(TValue) override { Execute(); }

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<ObserverRunner>(*this); }

protected:
    void OnDestroy() override { UnSubscribe(); }
    void Clear() { UnSubscribe(); }

private:
    Detail::ObserverSubscription<TValue> m_subscribe;
};

} // namespace BehaviorTree::Engine
