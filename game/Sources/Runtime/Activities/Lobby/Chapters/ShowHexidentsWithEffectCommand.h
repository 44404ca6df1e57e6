#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"

namespace Client::Runtime {

// Runs the population under m_parent (its first child) to a progress of 1 with effects: the
// earned hexidents at once, "previous_progress" 1, the rest with their effects in the same
// frame. Without a population nothing happens. The profile is injected unless set.
class ShowHexidentsWithEffectCommand final : public Commands::Engine::ComponentCommand<> {
public:
    Engine::Ref<Engine::Transform> m_parent;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    void Execute() override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowHexidentsWithEffectCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_parent); }

protected:
    void Inject(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
