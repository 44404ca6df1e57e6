#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/RestartLevelPopup/StreakChestIcons.h"
#include "game/Sources/Runtime/Activities/RestartLevelPopup/StreakProgressLabelView.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Draws the progress strip for a win count (cache off: a tree per run). The stretch
// (StreakStretch) is fixed at build. A sequence: every item off; for each step with an item,
// its lit object on only when won, the item on and, on the stretch's last step, its inactive
// mark off (never on); the chest's closed picture; "Complete {0} levels in a row to win" with
// the steps. Without an active configuration or milestones every item goes off, the rest
// stays, and a warning is logged.
class ShowProgressLabelBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<int> {
public:
    static constexpr const char* TextFormat = "Complete {0} levels in a row to win";

    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<StreaksConfigurationProvider> m_streaksConfigurationProvider;
    Engine::Ref<StreakProgressLabelView> m_streakProgressLabelView;
    std::shared_ptr<StreakChestIcons> m_streakChestIcons;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowProgressLabelBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_streakProgressLabelView);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build(int wins) override;
};

} // namespace Client::Runtime
