#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameServerConfigurationProvider.h"

namespace Client::Runtime {

// The plain provider of the game configuration, handing out one shared object for the run:
// the developer menu changes its playback timings through Editable while the game runs,
// and every holder of the configuration sees the change.
class GameConfigurationProvider final : public BaseGameServerConfigurationProvider<GameConfiguration> {
public:
    using BaseGameServerConfigurationProvider::BaseGameServerConfigurationProvider;

    // The served configuration, writable; null when none can be served.
    std::shared_ptr<GameConfiguration> Editable() {
        Configuration();
        return m_held;
    }

protected:
    std::shared_ptr<const GameConfiguration> GetConfiguration() override {
        if (m_held) return m_held;
        std::shared_ptr<const GameConfiguration> source = Downloaded();
        if (!source) source = LoadConfigurationResource<GameConfiguration>();
        if (source) m_held = std::make_shared<GameConfiguration>(*source);
        return m_held;
    }
    void ForgetHeld() override { m_held.reset(); }

private:
    std::shared_ptr<GameConfiguration> m_held;
};

} // namespace Client::Runtime
