#pragma once

#include <memory>

#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/System/Lifecycle/AppLifecycleHelper.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace Client::Runtime {

// How long, in seconds, the player was away: from leaving (entering the pause, or losing the
// focus when no pause came first) to regaining the focus, in UTC. 0 until the first return;
// each return writes it and raises Changed. Focus comes from the focus hub, the pause from the
// engine's notifications (a window minimised pauses, then loses the focus; restored, the pause
// ends, then the focus returns).
class AdBreakSecondsState final : public Engine::Behaviour, public BehaviorTree::IReadOnlyStateProperty<double> {
public:
    Engine::Event<> Changed;

    AdBreakSecondsState() = default;
    // A copy keeps the measure and starts without listeners.
    AdBreakSecondsState(const AdBreakSecondsState& other)
        : Behaviour(other), BehaviorTree::IReadOnlyStateProperty<double>(other), m_value(other.m_value), m_pausedAt(other.m_pausedAt),
          m_paused(other.m_paused), m_away(other.m_away) {}

    double Value() const override { return m_value; }

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<AdBreakSecondsState>(*this); }

private:
    void OnFocus(bool hasFocus);

    double m_value = 0;
    Engine::DateTime m_pausedAt;
    bool m_paused = false;
    bool m_away = false;
    AppLifecycleHelper::FocusListener m_focusListener;
};

} // namespace Client::Runtime
