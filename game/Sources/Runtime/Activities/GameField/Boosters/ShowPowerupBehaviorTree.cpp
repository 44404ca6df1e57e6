/*
 * Draws a booster button in two stages. Build reads the configuration and the tooltip setting and
 * captures them by value; the returned node reads the count and level from the profile when it
 * runs and writes them to the view. Without a profile the button is drawn for a count of 0 and a
 * level of 0.
 */
#include "game/Sources/Runtime/Activities/GameField/Boosters/ShowPowerupBehaviorTree.h"

#include <string>

#include "engine/App/Runtime.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Storage/ISettingsStore.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/BoosterTraits.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime {

void ShowPowerupBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    // The container is asked for the concrete provider, while the field holds it by its interface.
    if (!m_gameConfigurationProvider) m_gameConfigurationProvider = container.TryResolve<GameConfigurationProvider>();
}

BehaviorTree::NodePtr ShowPowerupBehaviorTree::Build() {
    // m_powerupView must be set before the tree is built, since the kind is read from it here.
    const BoosterType type = m_powerupView->BoosterType;
    std::shared_ptr<const GameConfiguration> configuration = m_gameConfigurationProvider ? m_gameConfigurationProvider->Get() : nullptr;
    // Held by value, so the node does not need the configuration pointer, which ends with Build.
    const BoosterConfiguration booster = Boosters::Require(configuration.get(), type);
    // The default of 0 makes a key that was never stored count as not shown.
    const bool tooltipShown = Engine::Runtime::Current().Settings().GetInt(Boosters::Traits(type).TooltipKey, 0) == 1;
    return std::make_shared<BehaviorTree::ActionNode>([view = m_powerupView, locked = m_lockedGo, button = m_button,
                                                       levelText = m_unlockedLevelText, profile = m_playerProfile, type, booster,
                                                       tooltipShown] {
        const int count = profile ? Boosters::OwnedCount(profile, type)->Value() : 0;
        const std::string level = std::to_string(booster.UnlockLevel);
        if (levelText) levelText->SetText(level + " lvl");
        if (view->UnlockTooltipText) view->UnlockTooltipText->SetText("LVL " + level);
        // With UnlockLevel 5, a CurrentLevel of 3 gives 4 and stays locked, while 4 gives 5 and
        // unlocks.
        const bool unlocked = Boosters::IsUnlocked(booster, profile ? profile->CurrentLevel() : 0);
        // The marker follows the tooltip and not the level, so it can be active on an interactable
        // button.
        if (locked) locked->SetActive(!tooltipShown);
        if (button) button->SetInteractable(unlocked);
        if (count > 0) {
            if (view->PowerupCountPanel) view->PowerupCountPanel->SetActive(true);
            if (view->PowerupCostPanel) view->PowerupCostPanel->SetActive(false);
            if (view->PowerupCount) view->PowerupCount->SetText(std::to_string(count));
            // This later call decides: with a count of 3 and the tooltip not yet shown, the text
            // is set to 3 but both panels end up inactive.
            if (view->PowerupCountPanel) view->PowerupCountPanel->SetActive(tooltipShown);
        } else {
            // Unlike the count, the price appears whether or not the tooltip was shown.
            if (view->PowerupCountPanel) view->PowerupCountPanel->SetActive(false);
            if (view->PowerupCostPanel) view->PowerupCostPanel->SetActive(true);
            if (view->PowerupCost) view->PowerupCost->SetText(std::to_string(booster.Cost));
        }
    });
}

} // namespace Client::Runtime
