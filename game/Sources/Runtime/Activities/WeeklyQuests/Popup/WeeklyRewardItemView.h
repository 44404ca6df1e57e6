#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/TextGraphic.h"

namespace Client::Runtime {

// One chest on the weekly chest bar: its star target, its tooltip and the locked, unlocked and
// star-counter looks.
class WeeklyRewardItemView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextLabel> m_starsNumber;
    Engine::Ref<Engine::GameObject> m_tooltip;
    Engine::Ref<Engine::GameObject> m_lockedChestIcon;
    Engine::Ref<Engine::GameObject> m_unlockedChestIcon;
    Engine::Ref<Engine::GameObject> m_starsCounter;

    const Engine::Ref<Engine::TextLabel>& StarsNumber() const noexcept { return m_starsNumber; }
    const Engine::Ref<Engine::GameObject>& Tooltip() const noexcept { return m_tooltip; }
    const Engine::Ref<Engine::GameObject>& LockedChestIcon() const noexcept { return m_lockedChestIcon; }
    const Engine::Ref<Engine::GameObject>& UnlockedChestIcon() const noexcept { return m_unlockedChestIcon; }
    const Engine::Ref<Engine::GameObject>& StarsCounter() const noexcept { return m_starsCounter; }

    // The locked and star-counter looks while the chest is not claimed, the unlocked one after.
    void ShowClaimed(bool claimed) const {
        if (m_starsCounter) m_starsCounter->SetActive(!claimed);
        if (m_lockedChestIcon) m_lockedChestIcon->SetActive(!claimed);
        if (m_unlockedChestIcon) m_unlockedChestIcon->SetActive(claimed);
    }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<WeeklyRewardItemView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_starsNumber);
        map.Remap(m_tooltip);
        map.Remap(m_lockedChestIcon);
        map.Remap(m_unlockedChestIcon);
        map.Remap(m_starsCounter);
    }
};

} // namespace Client::Runtime
