#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Storage/ISettingsStore.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"
#include "game/Sources/Runtime/Activities/GameServer/IGetCachedInitCallResponseCommand.h"
#include "game/Sources/Runtime/Configuration/ConfigurationTable.h"
#include "game/Sources/Runtime/Configuration/DownloadReadyStates.h"
#include "game/Sources/Runtime/Configuration/DownloadedConfigurations.h"
#include "game/Sources/Runtime/Configuration/GameServerConfigurationURLs.h"
#include "game/Sources/Runtime/Configuration/GenericLevelConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/LevelsLoadingConfiguration.h"
#include "packages/commands/Commands/ICommand.h"
#include "packages/platform/Downloader/IFileDownloader.h"

namespace Client::Runtime {

struct DownloadGameServerConfigurationsDependencies {
    std::shared_ptr<IGetCachedInitCallResponseCommand> initCall;
    std::shared_ptr<DownloadedConfigurations> downloaded;
    std::shared_ptr<GenericLevelConfigurationProvider> genericLevel;
    std::function<void()> enableDebugMenu; // EnableDebugMenuState::EnableDebugMenu of the run
    std::shared_ptr<const LevelsLoadingConfiguration> levelsLoading; // null: downloads are kept
    std::shared_ptr<DownloadConfigurationReadyState> ready;
    std::shared_ptr<SolVendar::IFileDownloader> downloader; // null: the application's download cache
    Engine::ISettingsStore* settings = nullptr;             // null: the current runtime's store
    std::optional<std::vector<ConfigurationRow>> rows;      // none: GameServerConfigurationTable()
    std::shared_ptr<const GameServerConfigurationURLs> urls; // null: the built-in resource
    std::filesystem::path persistentDataPath;               // empty: the current runtime's
    // How long start-up waits for the downloads; none: StartupBound() when the command runs.
    std::optional<std::chrono::milliseconds> startupBound;
};

// The start-up download of the remote feature configurations.
// - With an init-call response: "generic_level_config" sets the generic level settings
//   (scale 1.0) and "debug" with "enabled" true switches the debug menu on; a malformed
//   setting is logged and keeps its defaults. Then every row is fetched at once.
// - Without one (first start offline), only the daily challenge runs (from its built-in
//   event list); every other row is registered absent.
// - Each download stands alone: one that ends with an error logs
//   "DownloadGameServerConfigurationsCommand: Fail to download configuration<error>" and
//   counts as absent. A record failing its row's check is logged and counts as absent;
//   with UseLocalLevelsOnly the rows marked so count as absent although they ran.
// - Start-up waits for the downloads at most the bound (the init call's: 3000 ms, 1 ms without
//   network reachability). A row not done by then counts as absent for this run (its provider
//   serves the cached or built-in copy), logged; its download goes on and stores its file and
//   settings for the next start.
// - Every row is registered in registration order, then the ready flag is set, always.
// Main thread; the command must outlive its run (and the downloads it leaves running).
class DownloadGameServerConfigurationsCommand final : public Commands::ICommand<> {
public:
    using InitCallResponse = SolVendar::GameServer::InitCallResponse;
    static constexpr std::chrono::milliseconds OnlineBound{3000};
    static constexpr std::chrono::milliseconds OfflineBound{1};

    // The bound for the device's reachability now.
    static std::chrono::milliseconds StartupBound();

    explicit DownloadGameServerConfigurationsCommand(DownloadGameServerConfigurationsDependencies dependencies);

    // Starts ExecuteAsync and returns; the result shows through the ready flag.
    void Execute() override;
    // Execute with the start-up's wait lowered to `most` (what is left of the start-up's bound).
    void ExecuteWithin(std::chrono::milliseconds most);
    Engine::Task<void> ExecuteAsync(Engine::CancellationToken cancellationToken = Engine::CancellationToken::None());
    // The records of the rows, in the rows' order.
    Engine::Task<std::vector<std::shared_ptr<const void>>> ProcessInitCall(
        std::shared_ptr<const InitCallResponse> initCallResponse,
        Engine::CancellationToken cancellationToken = Engine::CancellationToken::None());

    const std::vector<ConfigurationRow>& Rows() const noexcept { return m_rows; }
    const DownloadGameServerConfigurationsDependencies& Dependencies() const noexcept { return m_dependencies; }

private:
    void ApplySettings(const InitCallResponse& response);
    Engine::Task<std::shared_ptr<const void>> DownloadOne(std::shared_ptr<const InitCallResponse> response,
                                                         const ConfigurationRow& row);
    void Register(const std::vector<std::shared_ptr<const void>>& records);
    // The records of `downloads` done within the bound; none for the others (logged).
    Engine::Task<std::vector<std::shared_ptr<const void>>> WithinBound(std::vector<Engine::Task<std::shared_ptr<const void>>> downloads,
                                                                       std::vector<std::size_t> rows,
                                                                       Engine::CancellationToken cancellationToken);

    DownloadGameServerConfigurationsDependencies m_dependencies;
    std::vector<ConfigurationRow> m_rows; // in launch order
    std::optional<Engine::Task<void>> m_running;
};

} // namespace Client::Runtime
