#pragma once

#include <memory>

#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/PowerupView.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Draws one booster button for the kind of m_powerupView. At build: the kind's Cost and
// UnlockLevel (a missing entry raises KeyNotFoundError) and whether its stored tooltip key
// holds 1. One node, each run:
// - m_unlockedLevelText "{0} lvl" and the view's tooltip "LVL {0}" with the unlock level;
// - the lock marker active exactly while the tooltip has not been shown;
// - the button interactable exactly when CurrentLevel + 1 >= UnlockLevel;
// - count > 0: the count panel with "{count}", the price panel off, and the count panel left
//   active only once the tooltip was shown; else the price panel with "{Cost}".
// Unset objects are skipped. Built anew for every run (m_disableCache), so a tooltip shown
// since the last run shows at the next.
class ShowPowerupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<PowerupView> m_powerupView;
    Engine::Ref<Engine::GameObject> m_lockedGo;
    Engine::Ref<Engine::Button> m_button;
    Engine::Ref<Engine::TextLabel> m_unlockedLevelText;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<IConfigurationProvider<GameConfiguration>> m_gameConfigurationProvider;

    ShowPowerupBehaviorTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowPowerupBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_powerupView);
        map.Remap(m_lockedGo);
        map.Remap(m_button);
        map.Remap(m_unlockedLevelText);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
