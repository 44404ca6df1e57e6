#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Shared/Rewards/ShowChestRewardBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/CurrentWeeklyRewardState.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyQuestsPopupView.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsService.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeRunInstruction.h"

namespace Client::Runtime {

// The popup's progress display, in nine steps: the input blocker on; every shown quest row's
// bar animated at once from the progress last shown, its quest's last-shown progress set to
// the progress of the step's start and, once complete, the quest claimed with its checkbox
// (a quest completed since the last showing also flies its star); the chest progress last
// shown set to the stars earned (taken at build); the chest bar grown by each flown star's
// quest as its flight ends, in the order the flights end; the blocker off; every chest the
// earned stars reach and not yet claimed presented in turn; the newly completed rows moved to
// the list's end in completion order; the all-claimed state when every quest is claimed; the
// scene cancellation source disposed.
// A star of 0 adds nothing once its flight ends; a failing bar animation is logged and leaves
// its bar at its end, and the display goes on. Built anew for every run (the cache is off).
// Services left unset are resolved from the scene.
class ShowWeeklyQuestsProgressBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<WeeklyQuestsPopupView> m_view;
    Engine::Ref<Engine::GameObject> m_inputBlocker;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<ChestRewardData>> m_showChestRewardTree;
    Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction> m_chestRunInstruction;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_showAllCompletedTree;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<WeeklyQuestsService> m_weeklyQuestsService;
    std::shared_ptr<CurrentWeeklyRewardState> m_currentWeeklyRewardState;

    ShowWeeklyQuestsProgressBehaviorTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowWeeklyQuestsProgressBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
