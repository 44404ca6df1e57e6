#pragma once

#include "packages/liveops/Downloading/ILiveOpsFile.h"

namespace SolVendar::LiveOpsSdk {

// Tells the file cache whether a downloaded file is still held by a creative.
class ILiveOpsFilesInUse {
public:
    virtual ~ILiveOpsFilesInUse() = default;
    virtual bool IsFileUsed(const ILiveOpsFile& file) const = 0;
};

} // namespace SolVendar::LiveOpsSdk
