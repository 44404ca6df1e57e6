#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipColorSettings.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipView.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime {

// Hands out chip views by symbol and takes them back. Every symbol gets InitialSize chips
// when the scene starts; afterwards a chip object is created only when the idle chips of
// its symbol have run out, and returned chips are only deactivated and re-parented.
// Sleeping tiles ('s') are never reused: each returned one is destroyed.
class ChipsPool final : public Engine::Behaviour {
public:
    struct ScaleSettings {
        Chip Id = u'\0';
        Engine::Ref<ChipView> Template;
        unsigned InitialSize = 1;
    };

    unsigned m_initialSize = 1;
    Engine::Ref<Engine::Transform> m_parent; // idle chips hang here (none: the pool's own object)

    // Adds one setting per colour entry, in list order, with the pool's InitialSize.
    void SetColorSettings(std::shared_ptr<const ChipColorSettings> settings);
    const std::vector<ScaleSettings>& Settings() const noexcept { return m_settings; }
    std::vector<ScaleSettings>& MutableSettings() noexcept { return m_settings; }

    // A new chip of the symbol, instantiated through the scene's container when there is one.
    // InvalidOperationError "Failed to find a symbol with id=q in spawning pool!" for a symbol
    // without a setting, and one naming the symbol for a setting without a template.
    Engine::Ref<ChipView> Create(Chip symbol);
    // An idle chip of the symbol (or a new one), active, not hiding, at full model scale and
    // without view offset.
    Engine::Ref<ChipView> Spawn(Chip symbol);
    // Back to the idle stack of its symbol, inactive under the pool's parent; a sleeping tile
    // is destroyed.
    void Despawn(const Engine::Ref<ChipView>& chip);
    // For each setting, InitialSize times, create a chip and despawn it; runs at Start.
    void Prefill();

    // Idle chips of the symbol.
    std::size_t IdleCount(Chip symbol) const;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ChipsPool>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    void Start() override;

private:
    Engine::Transform* IdleParent() const;

    Engine::DiContainer* m_container = nullptr;
    std::shared_ptr<const ChipColorSettings> m_colorSettings;
    std::vector<ScaleSettings> m_settings;
    std::unordered_map<Chip, std::vector<Engine::Ref<ChipView>>> m_pool;
    bool m_prefilled = false;
};

} // namespace Client::Runtime
