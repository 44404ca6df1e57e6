/*
 * Links the shared connection-lost state to a behaviour tree. Inject supplies the state, OnEnable
 * subscribes to its Changed event, and each event then runs the tree through Execute.
 */
#include "game/Sources/Runtime/System/Connection/ConnectionLostRunner.h"

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"

namespace Client::Runtime {

void ConnectionLostRunner::Inject(Engine::DiContainer& container) {
    PlainTreeRunner::Inject(container);
    if (!m_connectionLostState) m_connectionLostState = container.Resolve<ConnectionLostState>();
}

void ConnectionLostRunner::OnEnable() {
    // Drops any earlier subscription, so enabling twice can't start the tree twice for one write.
    m_subscription.Disconnect();
    if (!m_connectionLostState) return;
    // Captures a reference instead of `this`, so a call after the runner is gone finds null and
    // returns.
    m_subscription = m_connectionLostState->Changed.Connect([self = Engine::Ref<ConnectionLostRunner>(this)] {
        ConnectionLostRunner* runner = self.Get();
        if (!runner) return;
        if (!runner->m_tree) {
            Engine::Log::Warning("ConnectionLostRunner on '{}' has no tree to start.", runner->GetGameObject().Name());
            return;
        }
        runner->Execute();
    });
}

} // namespace Client::Runtime
