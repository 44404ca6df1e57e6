#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <exception>
#include <utility>

#include "engine/Scenes/Ref.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "packages/behaviortree-engine/Core/Observable/IObserver.h"

namespace BehaviorTree::Engine {

// What a component hands to a source in its place: forwards each push to the component
// while it lives, and posts pushes made on another thread to the main thread first
// (MainThreadDispatcher::Current()). Pushes after the component is destroyed are dropped.
template <typename T>
class MainThreadObserver final : public IObserver<T> {
public:
    explicit MainThreadObserver(::Engine::Ref<IObserver<T>> target) : m_target(std::move(target)) {}

    void OnNext(T value) override {
        Deliver([value = std::move(value)](IObserver<T>& target) mutable { target.OnNext(std::move(value)); });
    }
    void OnError(std::exception_ptr error) override {
        Deliver([error = std::move(error)](IObserver<T>& target) { target.OnError(error); });
    }
    void OnCompleted() override {
        Deliver([](IObserver<T>& target) { target.OnCompleted(); });
    }

private:
    template <typename F>
    void Deliver(F&& push) {
        ::Engine::MainThreadDispatcher& dispatcher = ::Engine::MainThreadDispatcher::Current();
        if (dispatcher.IsMainThread()) {
            if (IObserver<T>* target = m_target.Get()) push(*target);
            return;
        }
        dispatcher.Post([target = m_target, push = std::forward<F>(push)]() mutable {
            if (IObserver<T>* live = target.Get()) push(*live);
        });
    }

    const ::Engine::Ref<IObserver<T>> m_target;
};

} // namespace BehaviorTree::Engine
