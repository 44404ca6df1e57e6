#pragma once

namespace SolVendar::LiveOpsSdk {

class ILiveOpsFile;

// The cache a file leaves when it is unloaded for good.
class ILiveOpsFileCache {
public:
    virtual ~ILiveOpsFileCache() = default;
    virtual void RemoveCache(const ILiveOpsFile& liveOpsFile) = 0;
};

} // namespace SolVendar::LiveOpsSdk
