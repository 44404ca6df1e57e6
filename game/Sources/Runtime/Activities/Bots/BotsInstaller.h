#pragma once

#include <memory>

#include "engine/Di/Installer.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"

namespace Client::Runtime {

// Binds GenerateBotNameCommand and GenerateBotCommand (single), the latter with the avatars
// given here.
class BotsInstaller final : public Engine::IInstaller {
public:
    explicit BotsInstaller(std::shared_ptr<AvatarsCollection> avatars) : m_avatars(std::move(avatars)) {}
    void InstallBindings(Engine::DiContainer& container) override;

private:
    std::shared_ptr<AvatarsCollection> m_avatars;
};

} // namespace Client::Runtime
