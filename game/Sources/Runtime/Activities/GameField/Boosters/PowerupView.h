#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Configuration/BoosterType.h"

namespace Client::Runtime {

// The view of one booster button: the owned count or the coin price, which booster it is and
// the text of its unlock tooltip. Filled by ShowPowerupBehaviorTree.
class PowerupView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> PowerupCountPanel;
    Engine::Ref<Engine::TextLabel> PowerupCount;
    Engine::Ref<Engine::GameObject> PowerupCostPanel;
    Engine::Ref<Engine::TextLabel> PowerupCost;
    Client::Runtime::BoosterType BoosterType = Client::Runtime::BoosterType::Hammer;
    Engine::Ref<Engine::TextLabel> UnlockTooltipText;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PowerupView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(PowerupCountPanel);
        map.Remap(PowerupCount);
        map.Remap(PowerupCostPanel);
        map.Remap(PowerupCost);
        map.Remap(UnlockTooltipText);
    }
};

} // namespace Client::Runtime
