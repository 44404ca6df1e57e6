#pragma once

#include <memory>

#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/DestroyPreviousPlayOnOffersCommand.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/InitOffersScrollSnapCommand.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemDotView.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/PlayOnOfferItemFactory.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/commands/Commands/IAsyncCommand.h"

namespace Client::Runtime {

// The play-on offers under the game-over popup, rebuilt at each showing (built anew at each
// start). A sequence:
// 1. DestroyPreviousPlayOnOffersCommand;
// 2. only with a catalogue in ShopState: the catalogue fetched again, raced against
//    FetchCatalogTimeout (a fetch that fails or comes late ends the tree with no cards; a late
//    one still stores its catalogue); then, per item of each "play_on" section in the
//    catalogue's order, a card from the factory under the cards' parent (position zero, scale
//    one), its fill started with the item and the card shown; then InitOffersScrollSnapCommand;
//    then one dot per card, set up (the first active) only when there is more than one.
// The tree does not wait for the fills: a card's picture arrives when downloaded, and a popup
// opened again meanwhile is not refused by a run still going.
// Services left unset are resolved from the scene (the fetch over LiveOpsInApps).
class ShowPlayOnOfferBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr double FetchCatalogTimeout = 1500; // ms
    static constexpr const char* PlayOnSection = "play_on";
    static constexpr float DotSpacing = 60;

    Engine::Ref<Engine::Transform> m_bundlesTransform;
    Engine::Ref<BundleItemDotView> m_bundlesDot; // the template
    Engine::Ref<Engine::Transform> m_bundlesDotsTransform;
    Engine::Ref<DestroyPreviousPlayOnOffersCommand> m_destroyPreviousPlayOnOffersCommand;
    Engine::Ref<InitOffersScrollSnapCommand> m_initOffersScrollSnapCommand;
    std::shared_ptr<ShopState> m_shopState;
    std::shared_ptr<IPlayOnOfferItemFactory> m_playOnOfferItemFactory;
    std::shared_ptr<Commands::IAsyncCommand<>> m_fetchCatalogCommand;

    ShowPlayOnOfferBehaviorTree() { m_disableCache = true; }
    ShowPlayOnOfferBehaviorTree(const ShowPlayOnOfferBehaviorTree&) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowPlayOnOfferBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_bundlesTransform);
        map.Remap(m_bundlesDot);
        map.Remap(m_bundlesDotsTransform);
        map.Remap(m_destroyPreviousPlayOnOffersCommand);
        map.Remap(m_initOffersScrollSnapCommand);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
