#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The end overlay's close: "Streak_Popup" "CloseStreakEnd"; then, while the record's `EndDate`
// is not past (the dispatcher started a new event meanwhile), the overlay off and the popup's
// re-initialisation started on a 1000 ms run tied to the popup; else the popup's close tree.
class CloseEndStreakBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    using Tree = BehaviorTree::Engine::ComponentBehaviorTree<>;

    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    Engine::Ref<Engine::GameObject> m_endStreakOverlay;
    Engine::Ref<Tree> m_closeTree;
    Engine::Ref<Tree> m_reinitStreakBehaviorTree;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CloseEndStreakBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_endStreakOverlay);
        map.Remap(m_closeTree);
        map.Remap(m_reinitStreakBehaviorTree);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
