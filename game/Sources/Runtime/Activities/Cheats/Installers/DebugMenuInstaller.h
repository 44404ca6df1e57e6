#pragma once

#include <memory>

#include "engine/Di/Installer.h"

namespace Client::Runtime {
class EnableDebugMenuState;
}

namespace Client::Cheats {

// The general cheat pages' installer, for a context that lives for the whole run:
// 1. binds the ten general pages, whatever the debug switch says;
// 2. with the switch on (read from the context when installing; off when none is bound) also
//    the frame-rate counter on a child of a new object "FPS" kept across scene loads, and the
//    frame-rate and version pages.
class DebugMenuInstaller final : public Engine::IInstaller {
public:
    std::shared_ptr<Client::Runtime::EnableDebugMenuState> m_enableDebugMenuState;

    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Client::Cheats
