/*
 * Turns a finished bundle request into a dormant popup template and takes both down again. Load
 * and unload share the bundle, the holder and a generation counter. Each of them raises the
 * counter, so a load that resumes after its frame wait can tell that it was overtaken.
 */
#include "packages/liveops/Downloading/AssetBundleLiveOpsFile.h"

#include "engine/Assets/AssetBundle.h"
#include "engine/Assets/ObjectTemplate.h"
#include "engine/Core/Errors.h"
#include "packages/liveops/Downloading/NextFrame.h"
#include "packages/liveops/Popup/LiveOpsPopupComponent.h"

namespace SolVendar::LiveOpsSdk {

AssetBundleLiveOpsFile::AssetBundleLiveOpsFile(std::shared_ptr<Engine::AssetBundleWebRequest> engineWebRequest)
    : m_engineWebRequest(std::move(engineWebRequest)) {
    if (!m_engineWebRequest) throw Engine::ArgumentNullError("A bundle file needs its finished request.");
}

AssetBundleLiveOpsFile::~AssetBundleLiveOpsFile() {
    // Done here because the base destructor could no longer reach this class's override.
    if (Loaded()) UnLoadInternal();
}

Engine::Task<Engine::Ref<LiveOpsPopupComponent>> AssetBundleLiveOpsFile::LoadInternalAsync(std::string popupName) {
    const std::uint64_t generation = ++m_generation;
    m_assetBundle = m_engineWebRequest->GetAssetBundle();
    if (!m_assetBundle) throw Engine::InvalidOperationError("The bundle of " + m_engineWebRequest->Url() + " cannot be loaded.");
    co_await NextFrame();
    // A first load runs as generation 1; an unload during the waited frame makes it 2, and the
    // resumed load throws before it uses m_assetBundle, which that unload has set to null.
    if (generation != m_generation) throw Engine::OperationCanceledError("The bundle was unloaded during the load of " + popupName + ".");
    const auto found = m_assetBundle->LoadAsset<Engine::ObjectTemplate>(popupName);
    if (!found) throw Engine::InvalidCastError("The asset \"" + popupName + "\" of " + m_engineWebRequest->Url() + " is no scene object.");
    Engine::GameObject& holder = Engine::GameObject::Create(popupName + " (template)");
    // Switched off before the template is made beneath it, so the copy starts under an inactive
    // parent.
    holder.SetActive(false);
    Engine::GameObject::DontDestroyOnLoad(holder);
    m_holder = holder;
    Engine::GameObject& root = found->Instantiate(&holder.GetTransform());
    co_return root.GetComponent<LiveOpsPopupComponent>();
}

void AssetBundleLiveOpsFile::UnLoadInternal() {
    ++m_generation;
    // The made template sits under the holder and goes with it; the Ref is empty when the load
    // failed before making one.
    if (Engine::GameObject* holder = m_holder.Get()) Engine::Object::Destroy(holder);
    m_holder = nullptr;
    if (m_assetBundle) m_assetBundle->Unload(true);
    m_assetBundle = nullptr;
}

} // namespace SolVendar::LiveOpsSdk
