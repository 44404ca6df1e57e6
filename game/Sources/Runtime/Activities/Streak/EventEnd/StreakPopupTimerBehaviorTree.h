#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Streak/States/StreakPopupStates.h"
#include "game/Sources/Runtime/Activities/Streak/Views/StreakPopupView.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The popup's countdown, with the last target L taken at build. `IsStreakEndState` (or no streak
// record) at the start: "Ended", done. Otherwise the time left to the record's `EndDate` (`ToFriendlyFormat`) written
// at every tick until now is past it; then, once the opening has finished or when not joined:
// `Progress` = L runs the completion tree unless the congratulation is up (success either way),
// else the end tree starts on a run of its own. Opening unfinished while joined: it ends there.
class StreakPopupTimerBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    using Tree = BehaviorTree::Engine::ComponentBehaviorTree<>;

    Engine::Ref<StreakPopupView> m_popupView;
    Engine::Ref<Tree> m_endStreakTree;
    Engine::Ref<Tree> m_showCompleteStreakBehaviorTree;
    Engine::Ref<IsStreakEndState> m_isStreakEndState;
    Engine::Ref<Engine::GameObject> m_congratsStreakOverlay;
    Engine::Ref<IsStreakInitState> m_isStreakInitState;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<StreaksConfigurationProvider> m_streaksConfigurationProvider;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakPopupTimerBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_popupView);
        map.Remap(m_endStreakTree);
        map.Remap(m_showCompleteStreakBehaviorTree);
        map.Remap(m_isStreakEndState);
        map.Remap(m_congratsStreakOverlay);
        map.Remap(m_isStreakInitState);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
