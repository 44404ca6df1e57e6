#pragma once

#include <memory>
#include <string>

#include "engine/Time/TimeSpan.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The infinite-lives countdown: the label written with the time left every 100 ms for as long
// as the tree runs (it never ends by itself).
class ShowPlayerInfiniteLivesTimerBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr double TimerRefreshTime = 100.0;

    Engine::Ref<Engine::TextLabel> m_timerText;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowPlayerInfiniteLivesTimerBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_timerText); }

    // "{d}d {h}h" from a day on, "{m}m {s}s" under an hour, else "{h}h {m}m"; a time already
    // past reads as none left.
    static std::string RemainingText(Engine::TimeSpan remaining);

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
