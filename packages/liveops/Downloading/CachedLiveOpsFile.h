#pragma once

#include <memory>

#include "packages/liveops/Downloading/ILiveOpsFile.h"
#include "packages/liveops/Downloading/ILiveOpsFileCache.h"
#include "packages/liveops/Downloading/ILiveOpsFilesInUse.h"

namespace SolVendar::LiveOpsSdk {

// The runtime cache's wrapper of a downloaded file, shared by the creatives of one bundle.
// - LoadAsync: the first call loads the wrapped file; every later call, during that load
//   or after it, whatever name it gives, shares the same load and its component.
// - Unload does nothing while a container still holds a creative that uses this file;
//   otherwise it leaves the runtime cache and unloads the wrapped file (also when the cache
//   no longer held it).
// The cache and the containers are held weakly: they hold this file.
class CachedLiveOpsFile final : public ILiveOpsFile, public std::enable_shared_from_this<CachedLiveOpsFile> {
public:
    CachedLiveOpsFile(std::shared_ptr<ILiveOpsFile> liveOpsFile, std::weak_ptr<ILiveOpsFilesInUse> liveOpsFilesInUse,
                      std::weak_ptr<ILiveOpsFileCache> liveOpsFileCache);

    bool Loaded() const override;
    Engine::Task<Engine::Ref<LiveOpsPopupComponent>> LoadAsync(const std::string& popupName) override;
    void Unload() override;

    const std::shared_ptr<ILiveOpsFile>& LiveOpsFile() const noexcept { return m_liveOpsFile; }

private:
    std::shared_ptr<ILiveOpsFile> m_liveOpsFile;
    std::weak_ptr<ILiveOpsFileCache> m_liveOpsFileCache;
    std::weak_ptr<ILiveOpsFilesInUse> m_liveOpsFilesInUse;
    Engine::Task<Engine::Ref<LiveOpsPopupComponent>> m_liveOpsPopupComponent;
};

} // namespace SolVendar::LiveOpsSdk
