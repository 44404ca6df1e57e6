#pragma once

#include <string>

#include "packages/liveops/Downloading/ILiveOpsFile.h"

namespace SolVendar::LiveOpsSdk {

// A file loaded once at a time.
// - LoadAsync: the first call marks the file loaded and starts LoadInternalAsync; a call
//   while loaded writes the engine warning "Try load loaded AssetBundle <name>" and shares
//   that same load task (during the load and after it).
// - Unload: when not loaded the warning "Try to unload unloaded AssetBundle"; otherwise the
//   file is marked unloaded and UnLoadInternal runs.
class BaseLiveOpsFile : public ILiveOpsFile {
public:
    bool Loaded() const override { return m_loaded; }
    Engine::Task<Engine::Ref<LiveOpsPopupComponent>> LoadAsync(const std::string& popupName) override;
    void Unload() override;

protected:
    virtual Engine::Task<Engine::Ref<LiveOpsPopupComponent>> LoadInternalAsync(std::string popupName) = 0;
    virtual void UnLoadInternal() = 0;

private:
    bool m_loaded = false;
    Engine::Task<Engine::Ref<LiveOpsPopupComponent>> m_load;
};

} // namespace SolVendar::LiveOpsSdk
