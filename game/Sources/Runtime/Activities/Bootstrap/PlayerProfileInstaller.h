#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/Di/Installer.h"

namespace Client::Runtime {

class PlayerProfileProvider;

// Application bindings of the profile: constructs the one PlayerProfileProvider (over the
// application's persistent-data folder unless given one), binds PlayerProfile to its
// GetPlayerProfile() as a single instance made when the container is built (not on first
// use); SavePlayerProfileCommand, UpdateOldProfileValuesCommand and (unless one is bound)
// IProfileAnalytics as single instances for everyone; InitNewPlayerProfileCommand as a single
// instance that only BootstrapBehaviorTree may receive. The provider lives as long as the
// container holds the profile binding.
class PlayerProfileInstaller final : public Engine::IInstaller {
public:
    PlayerProfileInstaller() = default;
    explicit PlayerProfileInstaller(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    void InstallBindings(Engine::DiContainer& container) override;

private:
    std::optional<std::filesystem::path> m_folder;
};

} // namespace Client::Runtime
