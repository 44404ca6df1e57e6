/*
 * Gives the code that copies a template reward line direct references to the icon, amount and
 * visible part of each copy.
 */
#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"

namespace Client::Runtime {

// One reward line of a league reward tooltip: its icon, its amount and its visible part.
class LeaderboardLeagueLabelRewardItemView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> m_icon;
    Engine::Ref<Engine::TextLabel> m_amount;
    Engine::Ref<Engine::Transform> m_rewardParent;

    const Engine::Ref<Engine::Image>& Icon() const noexcept { return m_icon; }
    const Engine::Ref<Engine::TextLabel>& Amount() const noexcept { return m_amount; }
    const Engine::Ref<Engine::Transform>& RewardParent() const noexcept { return m_rewardParent; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LeaderboardLeagueLabelRewardItemView>(*this); }
    // A cloned component starts with the references of its source; each is mapped here so that
    // dressing a copy does not write into the template. A new reference field needs its own line
    // here.
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_icon);
        map.Remap(m_amount);
        map.Remap(m_rewardParent);
    }
};

} // namespace Client::Runtime
