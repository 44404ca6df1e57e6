#pragma once

#include "engine/Time/DateTime.h"
#include "packages/platform/Lifecycle/IAppLifecycleHelper.h"
#include "packages/platform/Storage/SimpleStorage.h"
#include "packages/platform/Storage/StorageContainer.h"

namespace SolVendar {

// The three file stores of the current runtime's persistent-data folder (one of each per
// folder, made on first read and kept), and the daily check.
// - Init: lastCheckTime = "SVD_Storage_LastTimeChecked" (UTC text, the zero date-time when
//   absent) in local time; then a routine on the lifecycle component runs ClearIfNeeded at
//   once and after every second of real time, while the component lives.
// - ClearIfNeeded: any change of the local calendar date since the last check (forwards or
//   backwards) empties the daily store; the check time is stored at every check.
// The settings are the current runtime's. Main thread only.
class Storage final {
public:
    static constexpr const char* LastTimeCheckedKey = "SVD_Storage_LastTimeChecked";

    static SimpleStorage& Lifetime() { return SimpleStorage::Instance(); }
    static StorageContainer& Session();
    static StorageContainer& Daily();

    static void Init(IAppLifecycleHelper& lifecycle);
    static void ClearIfNeeded();

    Storage() = delete;

private:
    static inline Engine::DateTime s_lastCheckTime;
};

// Disk figures of the persistent-data folder (statvfs; 0 when it cannot be read) and sizes
// as short texts.
class FileSystem final {
public:
    static std::int64_t GetTotalDiskSpace();
    static std::int64_t GetFreeDiskSpace();
    // The size as a 32-bit float in b, Kb, Mb or Gb (each step 1024) with two decimals,
    // invariant: Pretty(1536) is "1.50 Kb".
    static std::string Pretty(std::int64_t size);
    static std::string GetTotalDiskSpacePretty() { return Pretty(GetTotalDiskSpace()); }
    static std::string GetFreeDiskSpacePretty() { return Pretty(GetFreeDiskSpace()); }

    FileSystem() = delete;
};

} // namespace SolVendar
