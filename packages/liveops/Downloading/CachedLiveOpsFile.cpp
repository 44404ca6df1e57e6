/*
 * Shares one wrapped file among several users: loads hand out a kept task, and an unload goes
 * through only when no container uses the file. The use check and the cache removal are both given
 * this wrapper, not the file inside it.
 */
#include "packages/liveops/Downloading/CachedLiveOpsFile.h"

#include "engine/Core/Errors.h"

namespace SolVendar::LiveOpsSdk {

CachedLiveOpsFile::CachedLiveOpsFile(std::shared_ptr<ILiveOpsFile> liveOpsFile, std::weak_ptr<ILiveOpsFilesInUse> liveOpsFilesInUse,
                                     std::weak_ptr<ILiveOpsFileCache> liveOpsFileCache)
    : m_liveOpsFile(std::move(liveOpsFile)), m_liveOpsFileCache(std::move(liveOpsFileCache)), m_liveOpsFilesInUse(std::move(liveOpsFilesInUse)) {
    if (!m_liveOpsFile) throw Engine::ArgumentNullError("A cached file needs the file it wraps.");
}

bool CachedLiveOpsFile::Loaded() const { return m_liveOpsFile->Loaded(); }

Engine::Task<Engine::Ref<LiveOpsPopupComponent>> CachedLiveOpsFile::LoadAsync(const std::string& popupName) {
    // Loaded is checked too, because a wrapped file that was unloaded directly leaves a stale task
    // here.
    if (!m_liveOpsFile->Loaded() || !m_liveOpsPopupComponent) m_liveOpsPopupComponent = m_liveOpsFile->LoadAsync(popupName);
    return m_liveOpsPopupComponent;
}

void CachedLiveOpsFile::Unload() {
    // Containers that no longer exist count as no use, so the unload goes on.
    if (const auto inUse = m_liveOpsFilesInUse.lock(); inUse && inUse->IsFileUsed(*this)) return;
    const auto keep = weak_from_this().lock(); // the cache may hold the last reference
    if (const auto cache = m_liveOpsFileCache.lock()) cache->RemoveCache(*this);
    m_liveOpsPopupComponent = {};
    m_liveOpsFile->Unload();
}

} // namespace SolVendar::LiveOpsSdk
