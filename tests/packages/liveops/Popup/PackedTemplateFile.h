#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "engine/Assets/AssetBundle.h"
#include "engine/Assets/ObjectTemplate.h"
#include "engine/Core/Errors.h"
#include "engine/Scenes/GameObject.h"
#include "packages/liveops/Downloading/ILiveOpsFile.h"
#include "packages/liveops/Popup/LiveOpsPopupComponent.h"

namespace SolVendar::LiveOpsSdk::Testing {

// A creative's file over a bundle file on disk, for tests only (the real file is the download
// chain's): LoadAsync loads the bundle, makes the named template's objects (kept switched off)
// and answers their root's LiveOpsPopupComponent; a bundle that does not load, a missing
// template or a root without that component faults the load. Unload destroys both.
class PackedTemplateFile final : public ILiveOpsFile {
public:
    explicit PackedTemplateFile(std::filesystem::path path) : m_path(std::move(path)) {}
    ~PackedTemplateFile() override { Unload(); }

    bool Loaded() const override { return m_bundle != nullptr; }
    Engine::Task<Engine::Ref<LiveOpsPopupComponent>> LoadAsync(const std::string& popupName) override {
        try {
            m_bundle = Engine::AssetBundle::LoadFromFile(m_path);
            if (!m_bundle) throw Engine::FormatError("the bundle " + m_path.string() + " does not load");
            const auto found = m_bundle->LoadAsset<Engine::ObjectTemplate>(popupName);
            if (!found) throw Engine::FormatError("no template \"" + popupName + "\" in the bundle");
            Engine::GameObject& object = found->Instantiate();
            object.SetActive(false);
            m_object = Engine::Ref<Engine::GameObject>(object);
            Engine::Ref<LiveOpsPopupComponent> popup = object.GetComponent<LiveOpsPopupComponent>();
            if (!popup) throw Engine::FormatError("the template \"" + popupName + "\" has no LiveOpsPopupComponent on its root");
            co_return popup;
        } catch (...) {
            Unload();
            throw;
        }
    }
    void Unload() override {
        if (m_object) Engine::Object::Destroy(m_object.Get());
        m_object.Reset();
        if (m_bundle) m_bundle->Unload(true);
        m_bundle.reset();
    }

private:
    std::filesystem::path m_path;
    std::shared_ptr<Engine::AssetBundle> m_bundle;
    Engine::Ref<Engine::GameObject> m_object;
};

} // namespace SolVendar::LiveOpsSdk::Testing
