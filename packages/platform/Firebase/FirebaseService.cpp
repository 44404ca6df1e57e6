#include "packages/platform/Firebase/FirebaseService.h"

#include <utility>

namespace SolVendar::Firebase {

namespace {

std::shared_ptr<IFirebaseService>& Slot() {
    static std::shared_ptr<IFirebaseService> service;
    return service;
}

} // namespace

IFirebaseService& IFirebaseService::Instance() {
    if (Slot()) return *Slot();
    return FirebaseStandIn::Shared();
}

void IFirebaseService::Set(std::shared_ptr<IFirebaseService> service) { Slot() = std::move(service); }

FirebaseStandIn& FirebaseStandIn::Shared() {
    static FirebaseStandIn standIn;
    return standIn;
}

Engine::Task<DependencyStatus> FirebaseStandIn::CheckAndFixDependenciesAsync() {
    ++dependencyChecks;
    if (m_hold) {
        const Engine::Task<bool> hold = m_hold->Task();
        co_await hold;
    }
    co_return status;
}

void FirebaseStandIn::HoldDependencyCheck() {
    if (!m_hold) m_hold = std::make_unique<Engine::TaskCompletionSource<bool>>();
}

void FirebaseStandIn::ReleaseDependencyCheck() {
    if (!m_hold) return;
    // Moved out before completing, so a waiter that resumes inside TrySetResult finds no hold left
    // and may set a new one without it being destroyed here.
    const std::unique_ptr<Engine::TaskCompletionSource<bool>> hold = std::move(m_hold);
    hold->TrySetResult(true);
}

void FirebaseStandIn::Reset() {
    ReleaseDependencyCheck();
    status = DependencyStatus::Available;
    dependencyChecks = 0;
    collectionEnabled = false;
    events.clear();
    userProperties.clear();
    customKeys.clear();
}

} // namespace SolVendar::Firebase
