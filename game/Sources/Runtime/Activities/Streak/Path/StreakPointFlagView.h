#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"

namespace Client::Runtime {

// A milestone's flag: its look while the milestone is ahead and once it is reached.
class StreakPointFlagView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> m_uncompleteLevel;
    Engine::Ref<Engine::GameObject> m_completeLevel;

    const Engine::Ref<Engine::GameObject>& UncompleteLevel() const noexcept { return m_uncompleteLevel; }
    const Engine::Ref<Engine::GameObject>& CompleteLevel() const noexcept { return m_completeLevel; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakPointFlagView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_uncompleteLevel);
        map.Remap(m_completeLevel);
    }
};

} // namespace Client::Runtime
