#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/PowerupView.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// A locked booster's tooltip: each run sends Screen_Interaction "Game_Screen" with the element
// "Locked_Booster_" + the view's booster name (the game type of the current mode), then
// activates m_tooltip, also while it is already up.
class ShowBoosterTooltipBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_tooltip;
    Engine::Ref<PowerupView> m_powerupView;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowBoosterTooltipBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_tooltip);
        map.Remap(m_powerupView);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// Deactivates m_tooltip.
class HideBoosterUnlockTooltipBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_tooltip;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HideBoosterUnlockTooltipBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_tooltip); }

protected:
    BehaviorTree::NodePtr Build() override;
};

// Closes the booster unlock popup, a sequence: Screen_Interaction "Game_Screen"
// "BoosterTutorialClose", the fly effect played, a wait (checked every tick) until it no
// longer plays, the popup deactivated. Without a fly effect the popup closes at once.
class HideBoosterPopupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_popup;
    Engine::Ref<Effects::Effect<>> m_powerupFlyEffect;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HideBoosterPopupBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_popup);
        map.Remap(m_powerupFlyEffect);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
