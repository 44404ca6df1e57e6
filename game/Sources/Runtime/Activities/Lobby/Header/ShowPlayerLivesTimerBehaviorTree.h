#pragma once

#include <memory>
#include <string>

#include "engine/Scenes/GameObject.h"
#include "engine/Time/TimeSpan.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The countdown to the next life, for ever: below the maximum (read at build) the timer
// object shows with (last update + interval) − UTC now, the interval read at every refresh;
// else the object hides; then TimerRefreshTime ms and again. Services left unset are resolved
// from the scene.
class ShowPlayerLivesTimerBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr double TimerRefreshTime = 100; // ms

    Engine::Ref<Engine::GameObject> m_timer;
    Engine::Ref<Engine::TextLabel> m_timerText;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GameConfigurationProvider> m_gameConfigurationProvider;

    // "{d}d {h}h" from a day on, "{m}m {s}s" under an hour, else "{h}h {m}m"; no leading zeros;
    // a time already past reads as none left.
    static std::string TimeLeftText(Engine::TimeSpan remaining);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowPlayerLivesTimerBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_timer);
        map.Remap(m_timerText);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
