#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json/Json.h"
#include "game/Sources/Runtime/Activities/Race/RaceService.h"
#include "tools/race_sim/lib/RaceSim.h"

namespace Client::Runtime {
class RaceBotsCheckupCommand;
}

namespace RaceSim {

// A private data folder under the system's temporary folder, removed at the end.
struct TemporaryFolder {
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    std::filesystem::path path;
};

// "<name>.json" of the resources folder; none when it cannot be read.
std::optional<std::string> ReadResourceFile(std::string_view name);

// Keeps every analytics event as JSON instead of sending it.
class Recorder final : public Client::Runtime::Analytics::SendGenericAnalyticsEventCommand {
public:
    Recorder();
    void Execute(Client::Runtime::Analytics::AnalyticsEventData data) override;
    std::vector<Engine::Json> sent;
};

// The real race service and bot commands over the options' configurations, a player at
// level 10 and the data folder given (the configuration snapshot goes there).
struct RaceWorld {
    RaceWorld(const Options& options, const std::filesystem::path& folder);

    std::shared_ptr<Client::Runtime::PlayerProfile> profile;
    std::shared_ptr<Client::Runtime::RaceConfigurationProvider> provider;
    std::shared_ptr<Recorder> recorder;
    std::shared_ptr<Client::Runtime::RaceBotsCheckupCommand> checkup;
    std::shared_ptr<Client::Runtime::RaceService> service;
};

} // namespace RaceSim
