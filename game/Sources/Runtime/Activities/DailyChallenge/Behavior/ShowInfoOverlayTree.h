#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class DailyChallengeWindowView;
class PlayerProfile;
namespace Analytics {
class SendScreenInteractionAnalyticsEventCommand;
}

// The information button's tree (and the start-up's on first use), a Sequence: the window's
// InfoOverlay on; then, only while the daily challenge is Unlocked (read when the step runs),
// "Screen_Interaction" "Calendar" "Show_Info" DailyChallenge, so the first-use show sends
// nothing. The command and the profile are resolved from the scene unless set.
class ShowInfoOverlayTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* Element = "Show_Info";

    Engine::Ref<DailyChallengeWindowView> m_dailyChallengeWindowView;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    ShowInfoOverlayTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowInfoOverlayTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
