/*
 * Guards load and unload with one flag and keeps the load task for later callers to share.
 */
#include "packages/liveops/Downloading/BaseLiveOpsFile.h"

#include "engine/Core/Log.h"
#include "packages/liveops/LiveOps/LogText.h"

namespace SolVendar::LiveOpsSdk {

Engine::Task<Engine::Ref<LiveOpsPopupComponent>> BaseLiveOpsFile::LoadAsync(const std::string& popupName) {
    if (m_loaded) {
        Engine::Log::Warning("Try load loaded AssetBundle {}", LogText::Escaped(popupName));
        return m_load;
    }
    // Stays set when the load fails, so later calls get the same failed task until Unload clears
    // it.
    m_loaded = true;
    m_load = LoadInternalAsync(popupName);
    return m_load;
}

void BaseLiveOpsFile::Unload() {
    if (!m_loaded) {
        Engine::Log::Warning("Try to unload unloaded AssetBundle");
        return;
    }
    m_loaded = false;
    m_load = {};
    UnLoadInternal();
}

} // namespace SolVendar::LiveOpsSdk
