#pragma once

#include <memory>

#include "engine/Core/Event.h"
#include "game/Sources/Runtime/System/Audio/SettingsState.h"
#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace Client::Runtime {

// Runs its tree on every SettingsState.AudioSettingsChanged while enabled (subscribed in
// OnEnable, unsubscribed in OnDisable). `m_settingsState` is injected.
class AudioSettingsChangedRunner final : public ::BehaviorTree::Engine::PlainTreeRunner {
public:
    std::shared_ptr<SettingsState> m_settingsState;

    std::shared_ptr<::Engine::Component> Clone() const override;

protected:
    void Inject(::Engine::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override { m_subscription.Disconnect(); }

private:
    ::Engine::Connection m_subscription;
};

} // namespace Client::Runtime
