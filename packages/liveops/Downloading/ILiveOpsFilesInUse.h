#pragma once

namespace SolVendar::LiveOpsSdk {

class ILiveOpsFile;

// Whether a held creative still uses that very file object.
class ILiveOpsFilesInUse {
public:
    virtual ~ILiveOpsFilesInUse() = default;
    virtual bool IsFileUsed(const ILiveOpsFile& liveOpsFile) const = 0;
};

} // namespace SolVendar::LiveOpsSdk
