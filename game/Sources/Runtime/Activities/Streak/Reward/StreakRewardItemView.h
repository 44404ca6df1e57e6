#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"

namespace Client::Runtime {

// One reward of a streak milestone: its icon, its amount text and the object that holds both.
class StreakRewardItemView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> m_icon;
    Engine::Ref<Engine::TextLabel> m_amount;
    Engine::Ref<Engine::GameObject> m_rewardParent;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakRewardItemView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_icon);
        map.Remap(m_amount);
        map.Remap(m_rewardParent);
    }
};

} // namespace Client::Runtime
