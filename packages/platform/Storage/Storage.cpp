/*
 * Hands out the file stores of the current persistent-data folder, empties the daily one when the
 * local date changes, and reports disk space. Init loads the last check time and starts a routine
 * that repeats ClearIfNeeded; the time lives both in a static and in the settings, so a date
 * change is also noticed after a restart.
 */
#include "packages/platform/Storage/Storage.h"

#include <sys/statvfs.h>

#include <map>
#include <memory>

#include <fmt/format.h>

#include "engine/App/Application.h"
#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "packages/platform/Settings/SettingsStoreEx.h"

namespace SolVendar {
namespace {

const std::filesystem::path& PersistentData() { return Engine::Application::Current().PersistentDataPath(); }

// One store per persistent folder, kept for the process, so a reference handed out earlier
// stays valid when the runtime (and its folder) changes.
template <typename Store, typename... Args>
Store& StoreFor(std::map<std::filesystem::path, std::unique_ptr<Store>>& stores, Args&&... args) {
    // The folder is read on every call, so a changed runtime gets its own store. The extra
    // arguments matter only when a store is created.
    const std::filesystem::path& current = PersistentData();
    auto it = stores.find(current);
    if (it == stores.end()) it = stores.emplace(current, std::make_unique<Store>(current, std::forward<Args>(args)...)).first;
    return *it->second;
}

Engine::Routine ClearRoutine() {
    while (true) {
        try {
            Storage::ClearIfNeeded();
        } catch (...) {
            // A failed check is tried again a second later.
            Engine::Log::Exception(std::current_exception(), "[SVDSDK] Daily storage check failed");
        }
        // Kept outside the try because co_await is not allowed in a catch handler, and the pause
        // is needed after a failed check too.
        co_await Engine::Wait::SecondsRealtime(1.0f);
    }
}

bool DiskFigures(struct statvfs& figures) {
    return ::statvfs(PersistentData().c_str(), &figures) == 0;
}

} // namespace

SimpleStorage& SimpleStorage::Instance() {
    static std::map<std::filesystem::path, std::unique_ptr<SimpleStorage>> stores;
    return StoreFor(stores);
}

StorageContainer& Storage::Session() {
    static std::map<std::filesystem::path, std::unique_ptr<StorageContainer>> stores;
    return StoreFor(stores, "SessionStorage");
}

StorageContainer& Storage::Daily() {
    // Separate from the map in Session: both hold StorageContainer keyed by the persistent folder
    // alone, so a shared map would return the session store here.
    static std::map<std::filesystem::path, std::unique_ptr<StorageContainer>> stores;
    return StoreFor(stores, "DailyStorage");
}

void Storage::Init(IAppLifecycleHelper& lifecycle) {
    const Engine::DateTime stored =
        SettingsStoreEx::GetDateTime(Engine::Runtime::Current().Settings(), LastTimeCheckedKey, Engine::DateTime());
    // SpecifyKind labels the value as UTC without shifting it, so ToLocalTime applies the offset.
    // This must be set before the routine starts, as its first check compares against it. With
    // nothing stored, the zero date differs from today and that check empties the daily store.
    s_lastCheckTime = Engine::DateTime::SpecifyKind(stored, Engine::DateTimeKind::Utc).ToLocalTime();
    lifecycle.StartRoutine(ClearRoutine());
}

void Storage::ClearIfNeeded() {
    const Engine::DateTime now = Engine::DateTime::Now();
    // The check time moves on only after the delete returns, so a delete that throws is tried
    // again at the next check.
    if (now.Date() != s_lastCheckTime.Date()) Daily().DeleteAll();
    s_lastCheckTime = now;
    SettingsStoreEx::SetDateTime(Engine::Runtime::Current().Settings(), LastTimeCheckedKey, now);
}

std::int64_t FileSystem::GetTotalDiskSpace() {
    struct statvfs figures {};
    if (!DiskFigures(figures)) return 0;
    // Block counts are in units of f_frsize; both factors are widened first so the product is
    // computed in 64 bits.
    return static_cast<std::int64_t>(figures.f_blocks) * static_cast<std::int64_t>(figures.f_frsize);
}

std::int64_t FileSystem::GetFreeDiskSpace() {
    struct statvfs figures {};
    if (!DiskFigures(figures)) return 0;
    // f_bavail counts the blocks open to unprivileged processes, which can be fewer than all free
    // blocks.
    return static_cast<std::int64_t>(figures.f_bavail) * static_cast<std::int64_t>(figures.f_frsize);
}

std::string FileSystem::Pretty(std::int64_t size) {
    // The unit is chosen before rounding, so 1048575 gives 1023.999 and prints as "1024.00 Kb". Gb
    // is the last step: 2199023255552 prints as "2048.00 Gb".
    float x = static_cast<float>(size);
    const char* unit = " b";
    if (size >= 1024) {
        x /= 1024.0f;
        unit = " Kb";
        if (x >= 1024.0f) {
            x /= 1024.0f;
            unit = " Mb";
            if (x >= 1024.0f) {
                x /= 1024.0f;
                unit = " Gb";
            }
        }
    }
    return fmt::format("{:.2f}{}", x, unit);
}

} // namespace SolVendar
