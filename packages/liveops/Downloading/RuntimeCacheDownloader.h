#pragma once

#include <map>
#include <memory>
#include <string>

#include "packages/liveops/Downloading/CachedLiveOpsFile.h"
#include "packages/liveops/Downloading/ILiveOpsFileCache.h"
#include "packages/liveops/Downloading/ILiveOpsFileDownloader.h"
#include "packages/liveops/Downloading/ILiveOpsFilesInUse.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"

namespace SolVendar::LiveOpsSdk {

// One file per bundle address while a held creative uses it (in memory only).
// - A held address: "[SVDLiveOps][Files] Load cache (<address>)" and the same file.
// - Otherwise "... Not found cache (<address>)" and the wrapped download; a file is wrapped
//   in a CachedLiveOpsFile, kept ("... Create cache (<address>)") and returned; null keeps
//   nothing.
// - RemoveCache drops the entry holding that very file ("... Remove cache (<address>)").
class RuntimeCacheDownloader final : public ILiveOpsFileDownloader,
                                     public ILiveOpsFileCache,
                                     public std::enable_shared_from_this<RuntimeCacheDownloader> {
    struct Private {};

public:
    static std::shared_ptr<RuntimeCacheDownloader> Create(std::shared_ptr<ILiveOpsFileDownloader> liveOpsFileDownloader,
                                                          std::shared_ptr<ILiveOpsLogger> liveOpsLogger,
                                                          std::shared_ptr<ILiveOpsFilesInUse> liveOpsFilesInUse);
    RuntimeCacheDownloader(Private, std::shared_ptr<ILiveOpsFileDownloader> liveOpsFileDownloader, std::shared_ptr<ILiveOpsLogger> liveOpsLogger,
                           std::shared_ptr<ILiveOpsFilesInUse> liveOpsFilesInUse);

    Engine::Task<std::shared_ptr<ILiveOpsFile>> DownloadFileAsync(DownloadFileModel model) override;
    void RemoveCache(const ILiveOpsFile& liveOpsFile) override;

    const std::map<std::string, std::shared_ptr<CachedLiveOpsFile>>& Cache() const noexcept { return m_cache; }

private:
    std::shared_ptr<ILiveOpsFileDownloader> m_liveOpsFileDownloader;
    std::map<std::string, std::shared_ptr<CachedLiveOpsFile>> m_cache;
    std::shared_ptr<ILiveOpsLogger> m_logger;
    std::shared_ptr<ILiveOpsFilesInUse> m_liveOpsFilesInUse;
};

} // namespace SolVendar::LiveOpsSdk
