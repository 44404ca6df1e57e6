#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Waits, checking every tick, until the in-level banner place is free; then shows the
// banner ad unless the player has ad-free (read then); Success. Hides nothing. No place
// state counts as free; no profile as without ad-free. The two left unset are resolved from
// the scene when it is injected.
class ShowGameFieldBannerBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<IngameBannerPlaceAvailableState> m_ingameBannerPlaceAvailableState;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowGameFieldBannerBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
