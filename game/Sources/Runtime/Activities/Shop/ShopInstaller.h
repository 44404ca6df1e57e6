#pragma once

#include <memory>

#include "engine/Di/Installer.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemView.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemView.h"

namespace SolVendar::LiveOpsSdk {
class LiveOps;
}

namespace Client::Runtime {

class IGetCachedInitCallResponseCommand;

// The shop screen's bindings, in this order:
// 1. the four card factories, each one instance for its interface with its template:
//    ShopItemFactory (coins card), PowerUpItemFactory (booster card), BundleItemFactory (bundle
//    card), LivesItemFactory (lives card);
// 2. one ShopItemBuyRequestState and one ShopItemProductNameState;
// 3. with a cached init-call response, the live-operations client's user id set to its
//    account's public id and the client's debug logs switched on; without one neither.
// The client and the init-call command are taken from the container unless set.
class ShopInstaller final : public Engine::MonoInstaller {
public:
    Engine::Ref<ShopItemView> m_shopItemTemplate;
    Engine::Ref<ShopItemView> m_powerUpItemTemplate;
    Engine::Ref<BundleItemView> m_bundleItemTemplate;
    Engine::Ref<ShopItemView> m_livesItemTemplate;
    std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> m_liveOps;
    std::shared_ptr<IGetCachedInitCallResponseCommand> m_getCachedInitCallResponseCommand;

    void InstallBindings(Engine::DiContainer& container) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShopInstaller>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_shopItemTemplate);
        map.Remap(m_powerUpItemTemplate);
        map.Remap(m_bundleItemTemplate);
        map.Remap(m_livesItemTemplate);
    }
};

} // namespace Client::Runtime
