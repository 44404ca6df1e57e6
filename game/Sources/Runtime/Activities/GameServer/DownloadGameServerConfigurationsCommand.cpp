/*
 * Fetches the feature configurations at start-up, waits for them a limited time and registers a
 * record, possibly null, for each row. ExecuteAsync drives the run: it takes the init-call
 * response, starts the downloads through ProcessInitCall (or the daily-challenge rows alone
 * without a response), gathers finished records in WithinBound, then calls Register and sets the
 * ready flag. Records travel in vectors indexed like m_rows, which is sorted once in the
 * constructor and must not change afterwards, because running downloads hold references to its
 * elements. Errors are caught per download and again around the whole run, so registration still
 * follows them.
 */
#include "game/Sources/Runtime/Activities/GameServer/DownloadGameServerConfigurationsCommand.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <string>

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Device/Device.h"
#include "engine/Tasks/Delay.h"
#include "engine/Tasks/WhenAll.h"
#include "game/Sources/Runtime/Activities/GameServer/DownloadConfigurationFromGameServerCommand.h"
#include "game/Sources/Runtime/Activities/GameServer/DownloadDailyChallengeFromGameServerCommand.h"
#include "packages/platform/Downloader/FileDownloader.h"

namespace Client::Runtime {

namespace {

constexpr const char* CommandName = "DownloadGameServerConfigurationsCommand";

// Rethrowing is the way to reach the type behind an exception_ptr. The pointer must not be null,
// so call this with the current exception from inside a catch block.
std::string ErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an unknown error";
    }
}

// The seven members of "generic_level_config", all required; none (logged) when one is
// missing or of the wrong type.
std::optional<GenericLevelConfiguration> ReadGenericLevelSetting(const Engine::Json& value) {
    const auto fail = [](const char* why) {
        Engine::Log::Error("{}: the setting \"generic_level_config\" {}; the generic level settings keep their defaults",
                           CommandName, why);
        return std::nullopt;
    };
    if (!value.is_object()) return fail("is not an object");
    // Yields none for an absent key, for a number written with a fraction and for a value outside
    // int. The value is read as long long first, so 3000000000 is refused here instead of being
    // narrowed to some other int.
    const auto integer = [&](const char* key) -> std::optional<int> {
        const auto it = value.find(key);
        if (it == value.end() || !it->is_number_integer()) return std::nullopt;
        const auto v = it->get<long long>();
        if (v < INT_MIN || v > INT_MAX) return std::nullopt;
        return static_cast<int>(v);
    };
    const auto playOn = integer("playon_cost"), blockSize = integer("max_block_size"),
               reward = integer("currency_reward"), multiplier = integer("currency_reward_multiplier"),
               trophies = integer("trophy_count");
    const auto rotation = value.find("game_board_rotation");
    const auto hard = value.find("is_hard");
    // All members are checked before the configuration is built, so a half-read setting is never
    // applied. The rotation may be any number, 90 or 90.5, while the five values above must be
    // integers.
    if (!playOn || !blockSize || !reward || !multiplier || !trophies || rotation == value.end() ||
        !rotation->is_number() || hard == value.end() || !hard->is_boolean())
        return fail("misses a member or has one of the wrong type");
    // The arguments are positional and several are plain ints, so the compiler would not notice
    // two of them swapped. Note that the rotation stands between the reward and its multiplier.
    return GenericLevelConfiguration(*playOn, *blockSize, *reward, rotation->get<float>(), *multiplier, 1.0f,
                                     hard->get<bool>(), *trophies);
}

// Ends after `wait`, or when the token is cancelled.
Engine::Task<void> Bound(std::chrono::milliseconds wait, Engine::CancellationToken token) {
    try {
        // A cancelled delay counts as a normal end, so the race in WithinBound sees a finished
        // task and not an error, whether the time ran out or the token was cancelled.
        co_await Engine::Delay(wait, token);
    } catch (const Engine::OperationCanceledError&) {
    }
}

// Ends when `task` does, in whatever way.
Engine::Task<void> Ended(Engine::Task<std::vector<std::shared_ptr<const void>>> task) {
    // The error is dropped here because WithinBound looks at each download's own state afterwards;
    // one faulted download must not throw away the records of the others.
    try {
        (void)co_await task;
    } catch (...) {
    }
}

} // namespace

DownloadGameServerConfigurationsCommand::DownloadGameServerConfigurationsCommand(
    DownloadGameServerConfigurationsDependencies dependencies)
    : m_dependencies(std::move(dependencies)),
      m_rows(m_dependencies.rows ? *m_dependencies.rows : GameServerConfigurationTable()) {
    // The sort is stable, so rows with the same LaunchOrder keep their table order: orders 2, 1, 1
    // give the second, the third, then the first row. From here on, a position in m_rows is the
    // index used for records.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const ConfigurationRow& a, const ConfigurationRow& b) { return a.LaunchOrder < b.LaunchOrder; });
    // These three are used later without a null check, so a missing one is replaced by an object
    // of the command's own.
    if (!m_dependencies.downloaded) m_dependencies.downloaded = std::make_shared<DownloadedConfigurations>();
    if (!m_dependencies.genericLevel) m_dependencies.genericLevel = std::make_shared<GenericLevelConfigurationProvider>();
    if (!m_dependencies.ready) m_dependencies.ready = std::make_shared<DownloadConfigurationReadyState>();
}

std::chrono::milliseconds DownloadGameServerConfigurationsCommand::StartupBound() {
    return Engine::Device::Reachability() == Engine::NetworkReachability::NotReachable ? OfflineBound : OnlineBound;
}

// The task is kept in a member so that the run has an owner after this call returns.
void DownloadGameServerConfigurationsCommand::Execute() { m_running.emplace(ExecuteAsync()); }

void DownloadGameServerConfigurationsCommand::ExecuteWithin(std::chrono::milliseconds most) {
    // The wait can only get shorter: with 3000 ms and `most` at 1200 it becomes 1200, with 1 ms it
    // stays 1. The result is stored in the dependencies, so it also holds for later runs of this
    // command.
    m_dependencies.startupBound = std::min(m_dependencies.startupBound.value_or(StartupBound()), most);
    Execute();
}

Engine::Task<void> DownloadGameServerConfigurationsCommand::ExecuteAsync(Engine::CancellationToken cancellationToken) {
    // One null per row from the start, so Register can index every row even when the try block
    // ends with an error before any record is assigned.
    std::vector<std::shared_ptr<const void>> records(m_rows.size());
    try {
        std::shared_ptr<const InitCallResponse> response =
            m_dependencies.initCall ? m_dependencies.initCall->Execute() : nullptr;
        if (response) {
            records = co_await ProcessInitCall(std::move(response), cancellationToken);
        } else {
            std::vector<Engine::Task<std::shared_ptr<const void>>> downloads;
            // Maps a download's position to its row, since only some rows are started here. If the
            // sole daily-challenge row is at index 4, rows is {4} and done[0] ends up in
            // records[4].
            std::vector<std::size_t> rows;
            for (std::size_t i = 0; i < m_rows.size(); ++i)
                if (m_rows[i].DailyChallenge) {
                    downloads.push_back(DownloadOne(nullptr, m_rows[i]));
                    rows.push_back(i);
                }
            // `rows` is copied into the call, not moved, because the loop below still needs it.
            const std::vector<std::shared_ptr<const void>> done =
                co_await WithinBound(std::move(downloads), rows, cancellationToken);
            for (std::size_t i = 0; i < rows.size(); ++i) records[rows[i]] = done[i];
        }
    } catch (...) {
        Engine::Log::Error("{}: Fail to download configuration{}", CommandName, ErrorText(std::current_exception()));
    }
    // This stands after the try block so that whoever waits for the ready flag is released after a
    // failed run too. Registration comes first, so the registry is filled when the flag turns
    // true.
    Register(records);
    m_dependencies.ready->SetValue(true);
}

void DownloadGameServerConfigurationsCommand::ApplySettings(const InitCallResponse& response) {
    if (!response.Settings || !response.Settings->is_object()) return;
    const Engine::Json& settings = *response.Settings;
    if (const auto it = settings.find("generic_level_config"); it != settings.end()) {
        // A refused value leaves the provider untouched and does not stop the "debug" setting
        // below from being read.
        if (auto generic = ReadGenericLevelSetting(*it)) m_dependencies.genericLevel->Set(*generic);
    }
    if (const auto it = settings.find("debug"); it != settings.end()) {
        if (!it->is_object()) {
            Engine::Log::Error("{}: the setting \"debug\" is not an object; the debug menu is left as it is", CommandName);
        } else if (const auto enabled = it->find("enabled"); enabled != it->end()) {
            // Only true has an effect: false does not switch off a menu that is already on.
            if (!enabled->is_boolean())
                Engine::Log::Error("{}: \"enabled\" of the setting \"debug\" is not true or false", CommandName);
            else if (enabled->get<bool>() && m_dependencies.enableDebugMenu)
                m_dependencies.enableDebugMenu();
        }
    }
}

Engine::Task<std::shared_ptr<const void>> DownloadGameServerConfigurationsCommand::DownloadOne(
    std::shared_ptr<const InitCallResponse> response, const ConfigurationRow& row) {
    // A row without Read ends with null at once. This goes for a daily-challenge row too, although
    // its branch below does not use Read itself.
    if (!row.Read) co_return nullptr;
    std::shared_ptr<const void> record;
    try {
        std::shared_ptr<SolVendar::IFileDownloader> downloader = m_dependencies.downloader;
        if (!downloader) downloader = SolVendar::FileDownloader::InstanceShared();
        Engine::ISettingsStore& settings =
            m_dependencies.settings ? *m_dependencies.settings : Engine::Runtime::Current().Settings();
        if (row.DailyChallenge) {
            // Loaded when first needed and then kept in the dependencies for later use.
            if (!m_dependencies.urls) m_dependencies.urls = GameServerConfigurationURLs::LoadBuiltIn();
            std::filesystem::path folder = m_dependencies.persistentDataPath;
            if (folder.empty()) folder = Engine::Runtime::Current().App().PersistentDataPath();
            // The command is a local of this coroutine, so it stays alive across the co_await, as
            // its Execute requires.
            DownloadDailyChallengeFromGameServerCommand command(std::move(downloader), settings, std::move(folder));
            record = co_await command.Execute(std::move(response), std::string(row.Key), m_dependencies.urls);
        } else {
            DownloadConfigurationFromGameServerCommand command(std::move(downloader), settings);
            record = co_await command.Execute(std::move(response), row);
        }
    } catch (...) {
        Engine::Log::Error("{}: Fail to download configuration{}", CommandName, ErrorText(std::current_exception()));
        co_return nullptr;
    }
    // The check works on the type-erased record, so the row's Check must expect the same type that
    // its download produces. A null record skips it, and several problems are logged as one line,
    // joined with "; ".
    if (record && row.Check) {
        std::vector<std::string> problems = row.Check(record.get());
        if (!problems.empty()) {
            std::string text;
            for (const std::string& p : problems) {
                if (!text.empty()) text.append("; ");
                text.append(p);
            }
            Engine::Log::Error("The downloaded {} can't be used: {}", row.Key, text);
            co_return nullptr;
        }
    }
    co_return record;
}

Engine::Task<std::vector<std::shared_ptr<const void>>> DownloadGameServerConfigurationsCommand::ProcessInitCall(
    std::shared_ptr<const InitCallResponse> initCallResponse, Engine::CancellationToken cancellationToken) {
    // Settings are applied before any download starts, so they take effect even if every download
    // misses the bound.
    if (initCallResponse) ApplySettings(*initCallResponse);
    std::vector<Engine::Task<std::shared_ptr<const void>>> downloads;
    std::vector<std::size_t> rows;
    downloads.reserve(m_rows.size());
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        downloads.push_back(DownloadOne(initCallResponse, m_rows[i]));
        rows.push_back(i);
    }
    std::vector<std::shared_ptr<const void>> records = co_await WithinBound(std::move(downloads), std::move(rows), cancellationToken);
    // Evaluated after the wait, so the marked rows have been started like the others and only
    // their records are dropped.
    const bool localLevelsOnly = m_dependencies.levelsLoading && m_dependencies.levelsLoading->UseLocalLevelsOnly;
    if (localLevelsOnly)
        for (std::size_t i = 0; i < m_rows.size(); ++i)
            if (m_rows[i].DroppedForLocalLevels) records[i].reset();
    co_return records;
}

Engine::Task<std::vector<std::shared_ptr<const void>>> DownloadGameServerConfigurationsCommand::WithinBound(
    std::vector<Engine::Task<std::shared_ptr<const void>>> downloads, std::vector<std::size_t> rows,
    Engine::CancellationToken cancellationToken) {
    if (!downloads.empty()) {
        const Engine::Task<std::vector<std::shared_ptr<const void>>> all = Engine::WhenAll(downloads);
        // When everything is already complete, neither a timer nor the reachability query is
        // needed.
        if (!all.IsCompleted()) {
            const std::chrono::milliseconds bound = m_dependencies.startupBound.value_or(StartupBound());
            // A linked source lets the caller's token end the wait early, while cancelling `stop`
            // leaves the caller's token alone. The downloads get neither token, so cancelling
            // shortens the wait and does not abort them.
            auto stop = Engine::CancellationTokenSource::CreateLinkedTokenSource(cancellationToken);
            const Engine::Task<void> limit = Bound(bound, stop->Token());
            const Engine::Task<void> whole = Ended(all);
            const std::vector<Engine::Task<void>> race{whole, limit};
            (void)co_await Engine::WhenAny(race);
            // Ends the delay when the downloads won the race, so no timer is left running.
            stop->Cancel();
        }
    }
    std::vector<std::shared_ptr<const void>> records(downloads.size());
    for (std::size_t i = 0; i < downloads.size(); ++i) {
        const Engine::Task<std::shared_ptr<const void>>& download = downloads[i];
        // Each download is judged by itself, whichever side won the race: one that finished in
        // time delivers its record even if another is still running. A faulted or cancelled one
        // leaves null.
        if (download.IsCompleted() && !download.IsFaulted() && !download.IsCanceled()) {
            records[i] = download.Result();
        } else if (!download.IsCompleted()) {
            Engine::Log::Warning("{}: {} is not downloaded within the start-up bound; this start uses the cached or built-in "
                                 "copy, the download goes on for the next start",
                                 CommandName, m_rows[rows[i]].Key);
        }
    }
    co_return records;
}

void DownloadGameServerConfigurationsCommand::Register(const std::vector<std::shared_ptr<const void>>& records) {
    // Sorts indices instead of rows, so that m_rows[i] and records[i] stay paired. Registration
    // orders 3, 1, 2 give the index order 1, 2, 0. Absent records are registered as null, and
    // `records` must have one entry per row.
    std::vector<std::size_t> order(m_rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return m_rows[a].RegistrationOrder < m_rows[b].RegistrationOrder;
    });
    for (std::size_t i : order) m_dependencies.downloaded->Register(m_rows[i].TypeName, records[i]);
}

} // namespace Client::Runtime
