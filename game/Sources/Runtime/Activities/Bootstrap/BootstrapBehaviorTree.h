#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"

namespace Client::Runtime {

class ConfigurationsVersionChecker;
class InitNewPlayerProfileCommand;
class PlayerProfile;
class UpdateOldProfileValuesCommand;

// The start-up tree's component of the "System_Bootstrap" scene. It is the one receiver of
// InitNewPlayerProfileCommand. So far it holds the profile steps of the start-up.
class BootstrapBehaviorTree final : public Engine::Behaviour {
public:
    // After the configuration downloads: the version check, the first-start step while the
    // profile's SessionsCount is 0, then the conversion of old values. A missing step is
    // logged and skipped.
    void RunProfileSteps();

    const std::shared_ptr<InitNewPlayerProfileCommand>& NewProfileCommand() const noexcept { return m_initNewPlayerProfile; }

protected:
    void Inject(Engine::DiContainer& container) override;

private:
    std::shared_ptr<PlayerProfile> m_profile;
    std::shared_ptr<ConfigurationsVersionChecker> m_versionChecker;
    std::shared_ptr<InitNewPlayerProfileCommand> m_initNewPlayerProfile;
    std::shared_ptr<UpdateOldProfileValuesCommand> m_updateOldProfileValues;
};

} // namespace Client::Runtime
