#pragma once

#include <cstdint>
#include <memory>

#include "engine/Assets/AssetBundleWebRequest.h"
#include "engine/Scenes/GameObject.h"
#include "packages/liveops/Downloading/BaseLiveOpsFile.h"

namespace Engine {
class AssetBundle;
}

namespace SolVendar::LiveOpsSdk {

// A creative's bundle from a finished bundle request.
// - The load takes the request's bundle (InvalidOperationError when it gives none), waits a
//   frame, and reads the template of that name (InvalidCastError when there is no object
//   template of that name). The template is made once, dormant, under an inactive holder that
//   outlives scene changes; the task gives its root's LiveOpsPopupComponent (empty when the
//   root has none). An unload during the load cancels it.
// - Unload destroys the made template and unloads the bundle with every object loaded from it.
class AssetBundleLiveOpsFile final : public BaseLiveOpsFile {
public:
    explicit AssetBundleLiveOpsFile(std::shared_ptr<Engine::AssetBundleWebRequest> engineWebRequest);
    ~AssetBundleLiveOpsFile() override;

    const std::shared_ptr<Engine::AssetBundle>& Bundle() const noexcept { return m_assetBundle; }

protected:
    Engine::Task<Engine::Ref<LiveOpsPopupComponent>> LoadInternalAsync(std::string popupName) override;
    void UnLoadInternal() override;

private:
    std::shared_ptr<Engine::AssetBundleWebRequest> m_engineWebRequest;
    std::shared_ptr<Engine::AssetBundle> m_assetBundle;
    Engine::Ref<Engine::GameObject> m_holder;
    std::uint64_t m_generation = 0;
};

} // namespace SolVendar::LiveOpsSdk
