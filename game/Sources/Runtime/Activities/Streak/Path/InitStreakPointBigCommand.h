#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPointBigView.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"

namespace Client::Runtime {

// Dresses its milestone point for (target, shown progress): the target on every label, the
// chest of the milestone's tier, the done look when the milestone is claimed (else the undone
// one), every flag completed once progress reaches the target, and the first n hexidents shown
// (n the wins of the row that leads here; none is hidden). A target the profile's rewards do
// not hold is a KeyNotFoundError after the labels and chests are set.
class InitStreakPointBigCommand final : public Commands::Engine::NoResponseComponentCommand<int, int> {
public:
    std::shared_ptr<StreaksConfigurationProvider> m_streaksConfigurationProvider;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    Engine::Ref<StreakPointBigView> m_streakPointBigView;

    void Execute(int streakLevel, int progress) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitStreakPointBigCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_streakPointBigView); }

protected:
    void Inject(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
