/*
 * Lets a test play the source of an observable and count who is still subscribed. Subscribe stores
 * the observer in a slot and returns a handle whose Dispose removes that slot; the three notifying
 * calls work on a copy of the slot list, and none of them removes a subscriber.
 */
#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

#include "packages/behaviortree-engine/Core/Observable/IObservable.h"

namespace BehaviorTree::Engine::Testing {

// A push source for tests: Push, Fail and Complete call every current subscriber.
template <typename T>
class TestSubject final : public IObservable<T>, public std::enable_shared_from_this<TestSubject<T>> {
public:
    SubscriptionPtr Subscribe(ObserverPtr<T> observer) override {
        std::lock_guard lock(m_mutex);
        auto slot = std::make_shared<Slot>();
        slot->observer = std::move(observer);
        m_slots.push_back(slot);
        // Needs the subject to be owned by a shared_ptr already; the handle then keeps it alive
        // for Dispose.
        return std::make_shared<Subscription>(this->shared_from_this(), slot);
    }

    void Push(T value) {
        // The lock is free again before OnNext, so an observer may subscribe or dispose from
        // inside the call; one disposed meanwhile still gets this value.
        for (auto& slot : Snapshot()) slot->observer->OnNext(value);
    }
    void Fail(std::exception_ptr error) {
        for (auto& slot : Snapshot()) slot->observer->OnError(error);
    }
    void Complete() {
        for (auto& slot : Snapshot()) slot->observer->OnCompleted();
    }
    std::size_t Subscribers() const {
        std::lock_guard lock(m_mutex);
        return m_slots.size();
    }

private:
    struct Slot {
        ObserverPtr<T> observer;
    };
    struct Subscription final : ::Engine::IDisposable {
        Subscription(std::shared_ptr<TestSubject> subject, std::shared_ptr<Slot> slot)
            : subject(std::move(subject)), slot(std::move(slot)) {}
        void Dispose() override {
            std::lock_guard lock(subject->m_mutex);
            // Matches the slot by identity, so a second Dispose finds nothing to remove.
            std::erase(subject->m_slots, slot);
        }
        std::shared_ptr<TestSubject> subject;
        std::shared_ptr<Slot> slot;
    };

    std::vector<std::shared_ptr<Slot>> Snapshot() const {
        std::lock_guard lock(m_mutex);
        return m_slots;
    }

    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<Slot>> m_slots;
};

} // namespace BehaviorTree::Engine::Testing
