#pragma once

#include <memory>
#include <vector>

#include "packages/liveops/Downloading/ILiveOpsFilesInUse.h"

namespace SolVendar::LiveOpsSdk {

// True at the first member (in order) that uses the file; false when none does.
class CompositeLiveOpsFilesInUse final : public ILiveOpsFilesInUse {
public:
    explicit CompositeLiveOpsFilesInUse(std::vector<std::shared_ptr<ILiveOpsFilesInUse>> liveOpsFilesInUse);

    bool IsFileUsed(const ILiveOpsFile& liveOpsFile) const override;

private:
    std::vector<std::shared_ptr<ILiveOpsFilesInUse>> m_liveOpsFilesInUse;
};

} // namespace SolVendar::LiveOpsSdk
