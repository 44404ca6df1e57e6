/*
 * Answers whether a file is in use by asking the members in order up to the first yes; null
 * members are skipped, and an empty list means unused.
 */
#include "packages/liveops/Downloading/CompositeLiveOpsFilesInUse.h"

namespace SolVendar::LiveOpsSdk {

CompositeLiveOpsFilesInUse::CompositeLiveOpsFilesInUse(std::vector<std::shared_ptr<ILiveOpsFilesInUse>> liveOpsFilesInUse)
    : m_liveOpsFilesInUse(std::move(liveOpsFilesInUse)) {}

bool CompositeLiveOpsFilesInUse::IsFileUsed(const ILiveOpsFile& liveOpsFile) const {
    for (const auto& member : m_liveOpsFilesInUse)
        if (member && member->IsFileUsed(liveOpsFile)) return true;
    return false;
}

} // namespace SolVendar::LiveOpsSdk
