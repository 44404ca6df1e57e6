#pragma once

#include <memory>

#include "engine/Core/Event.h"
#include "engine/Math/Vector2.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/ScrollRect.h"

namespace Client::Runtime {

// Reports every move of the league list: Changed is raised with Value (the list's normalised
// position) on each value change of m_scrollRect, from Awake until the component is destroyed.
class LeaderboardLeagueScrollingState final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Event<Engine::Vector2> Changed;

    Engine::Vector2 Value() const noexcept { return m_value; }

    // A copy starts without listeners and without the subscription.
    std::shared_ptr<Engine::Component> Clone() const override {
        auto copy = std::make_shared<LeaderboardLeagueScrollingState>();
        copy->m_scrollRect = m_scrollRect;
        return copy;
    }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_scrollRect); }

protected:
    void Awake() override;
    void OnDestroy() override { m_subscription.Disconnect(); }

private:
    Engine::Vector2 m_value{};
    Engine::Connection m_subscription;
};

} // namespace Client::Runtime
