#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/Observable/IObservable.h"
#include "packages/behaviortree-engine/Core/Observable/MainThreadObserver.h"

namespace BehaviorTree::Engine::Detail {

// The one subscription an observer runner holds. The source receives a MainThreadObserver
// in the runner's place. A second Subscribe without Unsubscribe logs
// "Trying to subscribe without unsubscribe!" and replaces the first.
template <typename T>
class ObserverSubscription final {
public:
    ObserverSubscription() = default;
    // A copied component starts unsubscribed.
    ObserverSubscription(const ObserverSubscription&) noexcept {}
    ObserverSubscription& operator=(const ObserverSubscription&) = delete;
    ~ObserverSubscription() { Unsubscribe(); }

    bool IsSubscribed() const noexcept { return static_cast<bool>(m_subscribe); }

    void Subscribe(const ObservablePtr<T>& source, ::Engine::Ref<IObserver<T>> observer) {
        if (m_subscribe) {
            ::Engine::Log::Warning("Trying to subscribe without unsubscribe!");
            Unsubscribe();
        }
        ::Engine::Deref(source, "Observable source");
        m_subscribe = source->Subscribe(std::make_shared<MainThreadObserver<T>>(std::move(observer)));
    }
    void Unsubscribe() noexcept {
        SubscriptionPtr held = std::exchange(m_subscribe, nullptr);
        if (!held) return;
        try {
            held->Dispose();
        } catch (...) {
            ::Engine::Log::Exception(std::current_exception(), "Observer runner unsubscribe");
        }
    }

private:
    SubscriptionPtr m_subscribe;
};

} // namespace BehaviorTree::Engine::Detail
