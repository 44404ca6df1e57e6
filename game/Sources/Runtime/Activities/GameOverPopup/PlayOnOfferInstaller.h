#pragma once

#include <memory>

#include "engine/Di/Installer.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemView.h"

namespace Client::Runtime {

// Binds IPlayOnOfferItemFactory, single, to a PlayOnOfferItemFactory copying m_template
// through the scene's container.
class PlayOnOfferInstaller final : public Engine::MonoInstaller {
public:
    Engine::Ref<BundleItemView> m_template;

    void InstallBindings(Engine::DiContainer& container) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PlayOnOfferInstaller>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_template); }
};

} // namespace Client::Runtime
