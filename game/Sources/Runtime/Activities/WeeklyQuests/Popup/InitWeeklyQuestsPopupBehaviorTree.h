#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Shared/Rewards/ShowChestRewardBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/CurrentWeeklyRewardState.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyQuestItemFactory.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyQuestsPopupView.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendFunnelAnalyticsEventCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeRunInstruction.h"

namespace Client::Runtime {

// The popup's entry, in five steps:
// 1. the countdown launched on its own run instruction;
// 2. while any quest is open (decided as the step starts) the list is built: a row per quest
//    from the template (open quests first, in reverse order, then the claimed ones tinted with
//    their bars hidden), each row's fill tree started with its quest id; the template detached
//    and destroyed; a chest view per chest placed along the bar at its share of the last
//    target and filled; the bar at the chest progress last shown (taken at build). Otherwise
//    the all-claimed state;
// 3. from the tutorial level, while the feature is not unlocked: the info panel until the
//    player closes it, then unlocked and "User_Funnel" "Weekly_Quests_Tutorial_Complete";
// 4. each carried chest not yet claimed presented in turn through the chest overlay (set as
//    the presented chest, shown, claimed by the player), never failing;
// 5. the progress display launched on its own run instruction.
// Services left unset are resolved from the scene.
class InitWeeklyQuestsPopupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    using RunInstruction = Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction>;
    using Tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>;

    Engine::Ref<WeeklyQuestsPopupView> m_view;
    Engine::Ref<Engine::GameObject> m_infoPanel;
    Tree m_timerTree;
    RunInstruction m_timerRunInstruction;
    Tree m_showAllCompletedTree;
    Tree m_showInfoTree;
    RunInstruction m_infoRunInstruction;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<ChestRewardData>> m_showChestRewardTree;
    RunInstruction m_chestRunInstruction;
    Tree m_progressTree;
    RunInstruction m_progressRunInstruction;

    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GameConfigurationProvider> m_gameConfigurationProvider;
    std::shared_ptr<WeeklyQuestItemFactory> m_weeklyQuestItemFactory;
    std::shared_ptr<CurrentWeeklyRewardState> m_currentWeeklyRewardState;
    std::shared_ptr<Analytics::SendFunnelAnalyticsEventCommand> m_sendFunnelAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitWeeklyQuestsPopupBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;

private:
    BehaviorTree::NodePtr QuestList(int shownStars) const;
    BehaviorTree::NodePtr Introduction() const;
    BehaviorTree::NodePtr CarriedChests() const;
};

} // namespace Client::Runtime
