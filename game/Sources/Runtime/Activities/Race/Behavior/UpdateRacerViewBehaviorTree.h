#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/RaceData.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class AvatarsCollection;
class PlayerProfile;
class RacerView;

// Fills one lane from one racer, with the values of the moment it is built (the scene turns
// its cache off): the avatar and name of the player (the profile's) or of the bot, the name
// escaped when the label reads rich text; place badge k on exactly when the racer's progress
// is above 0 and its place is k + 1; the level counter StartLevel + PreviousRacePosition.
// An avatar id without an avatar clears the image. One action node; Success.
class UpdateRacerViewBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<std::shared_ptr<RacerData>> {
public:
    Engine::Ref<RacerView> m_racerView;
    std::shared_ptr<AvatarsCollection> m_avatarsCollection;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    std::shared_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build(std::shared_ptr<RacerData> racer) override;
};

} // namespace Client::Runtime
