/*
 * Shares one in-memory file per bundle address. DownloadFileAsync returns the held file or awaits
 * the wrapped downloader and stores the wrapped result in m_cache; RemoveCache takes it out again.
 * Instances have to be owned by a shared_ptr, because each cached file is given one to this cache.
 */
#include "packages/liveops/Downloading/RuntimeCacheDownloader.h"

#include "engine/Core/Errors.h"
#include "packages/liveops/LiveOps/LogText.h"

namespace SolVendar::LiveOpsSdk {

std::shared_ptr<RuntimeCacheDownloader> RuntimeCacheDownloader::Create(std::shared_ptr<ILiveOpsFileDownloader> liveOpsFileDownloader,
                                                                       std::shared_ptr<ILiveOpsLogger> liveOpsLogger,
                                                                       std::shared_ptr<ILiveOpsFilesInUse> liveOpsFilesInUse) {
    // The constructor is public because make_shared has to reach it; its Private tag steers
    // callers to Create, which gives the shared ownership that shared_from_this needs.
    return std::make_shared<RuntimeCacheDownloader>(Private{}, std::move(liveOpsFileDownloader), std::move(liveOpsLogger),
                                                    std::move(liveOpsFilesInUse));
}

RuntimeCacheDownloader::RuntimeCacheDownloader(Private, std::shared_ptr<ILiveOpsFileDownloader> liveOpsFileDownloader,
                                               std::shared_ptr<ILiveOpsLogger> liveOpsLogger, std::shared_ptr<ILiveOpsFilesInUse> liveOpsFilesInUse)
    : m_liveOpsFileDownloader(std::move(liveOpsFileDownloader)), m_logger(std::move(liveOpsLogger)),
      m_liveOpsFilesInUse(std::move(liveOpsFilesInUse)) {
    if (!m_liveOpsFileDownloader || !m_logger) throw Engine::ArgumentNullError("The runtime cache needs a downloader and a logger.");
}

Engine::Task<std::shared_ptr<ILiveOpsFile>> RuntimeCacheDownloader::DownloadFileAsync(DownloadFileModel model) {
    const std::string address = model.AssetBundle.AssetBundleUrl;
    if (const auto held = m_cache.find(address); held != m_cache.end()) {
        if (m_logger->Enabled()) m_logger->Log("[SVDLiveOps][Files] Load cache (" + LogText::Escaped(address) + ")");
        co_return held->second;
    }
    if (m_logger->Enabled()) m_logger->Log("[SVDLiveOps][Files] Not found cache (" + LogText::Escaped(address) + ")");
    // Taken before the wait, so the cache stays alive until the download ends even if its owner
    // lets go meanwhile.
    const auto self = shared_from_this();
    std::shared_ptr<ILiveOpsFile> file = co_await m_liveOpsFileDownloader->DownloadFileAsync(model);
    // A failed download leaves no entry, so the next call for the address tries again.
    if (!file) co_return nullptr;
    if (m_logger->Enabled()) m_logger->Log("[SVDLiveOps][Files] Create cache (" + LogText::Escaped(address) + ")");
    auto cached = std::make_shared<CachedLiveOpsFile>(std::move(file), m_liveOpsFilesInUse, self);
    m_cache[address] = cached;
    co_return cached;
}

void RuntimeCacheDownloader::RemoveCache(const ILiveOpsFile& liveOpsFile) {
    for (auto it = m_cache.begin(); it != m_cache.end(); ++it) {
        // Compares the object, not its address text: a file whose entry has since been replaced
        // does not remove the newer one.
        if (it->second.get() != &liveOpsFile) continue;
        if (m_logger->Enabled()) m_logger->Log("[SVDLiveOps][Files] Remove cache (" + LogText::Escaped(it->first) + ")");
        // This may free the file that the parameter refers to, as well as the key, so the log line
        // comes first and nothing is read afterwards.
        m_cache.erase(it);
        return;
    }
}

} // namespace SolVendar::LiveOpsSdk
