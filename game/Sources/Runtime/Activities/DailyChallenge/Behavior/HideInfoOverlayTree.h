#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class DailyChallengeWindowView;
namespace Analytics {
class SendScreenInteractionAnalyticsEventCommand;
}

// The information overlay's close control, a Sequence: the window's InfoOverlay off, then
// "Screen_Interaction" "Calendar" "Hide_Info" DailyChallenge. The command is resolved from the
// scene unless set.
class HideInfoOverlayTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* Element = "Hide_Info";

    Engine::Ref<DailyChallengeWindowView> m_dailyChallengeWindowView;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HideInfoOverlayTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
