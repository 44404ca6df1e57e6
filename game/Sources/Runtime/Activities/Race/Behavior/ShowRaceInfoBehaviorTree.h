#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Race/View/RaceScreenView.h"
#include "game/Sources/Runtime/System/Analytics/ScreenInteractionEventData.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class HapticsConfigurationProvider;
class PlayerProfile;
namespace Haptic {
class PlayOneShotHaptic;
}

// The race's info screen, a Sequence: "Screen_Interaction" "Race" "ShowInfo"; the haptic
// ButtonPress; the info logo: while the race is unlocked the stage's logo (LogoSprites at
// CurrentStageIndex; an index outside the list keeps the logo, logged), else
// LockedLogoSprite; the info screen on. Read when the steps run.
class ShowRaceInfoBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<RaceScreenView> m_raceScreenView;
    std::shared_ptr<Analytics::ISendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    std::shared_ptr<Haptic::PlayOneShotHaptic> m_playOneShotHaptic;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowRaceInfoBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_raceScreenView); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
