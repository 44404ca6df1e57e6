/*
 * Links a title's view to the command component that writes it, and has no display logic of its
 * own.
 */
#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Streak/Title/SetStreakTitleCommand.h"

namespace Client::Runtime {

// The streak's two-line title and the command that writes it.
class StreakTitleView final : public Engine::Behaviour {
public:
    Engine::Ref<SetStreakTitleCommand> m_set;

    const Engine::Ref<SetStreakTitleCommand>& Set() const noexcept { return m_set; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakTitleView>(*this); }
    // Clone copies the reference as it stands; this step lets the copy point at the command cloned
    // along with it.
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_set); }
};

} // namespace Client::Runtime
