#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemDotView.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemFactory.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemView.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/LivesItemFactory.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/PowerUpItemFactory.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemFactory.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemView.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class BundleScrollSnap;
class PlayerProfile;
class ShopState;

// Lays the catalogue of ShopState out on the shop screen, once: the cards it makes stay, so a
// run after a catalogue was laid out (Filled) does nothing and succeeds, as does a run without
// a catalogue. Else, each step reading the catalogue when it starts:
// 1. Group order: for each section with items, in catalogue order, its first item moves a
//    group to the end of its parent's children: a single "coins" item the coins group, a
//    single power-up ("powerup_erase", "powerup_move", "powerup_shuffle") the power-ups group,
//    a single "infinite_lives" the lives group, a bundle (not exactly one content) the
//    horizontal bundles' parent (their pager; the group itself without one); anything else
//    nothing.
// 2. Cards, all filled together (each card's fill command, reached through the view adapters,
//    the fills joined by WhenAll; a fill that fails is logged): "play_on" items none; a single
//    "noads" the fixed no-ads card, its object shown, for a player without an ad-free period
//    (else nothing); other single items a new card of their type's factory in their group
//    (world position kept, local scale 1); a bundle a bundle card in the vertical group for
//    the section "vertical_bundle", else the horizontal one, its parent shown. A single item
//    of a type no factory serves is skipped with a warning naming its id and type.
// 3. Page dots: one per child of the horizontal bundles group, made from the template under
//    the dots' parent; the first shows Active, the others Passive; each activated. Then the
//    pager, when there is one, takes the new pages (Init).
// Services left unset are injected: the factories are the scene's (ShopInstaller).
class InitShopBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* PlayOnSection = "play_on";
    static constexpr const char* VerticalBundleSection = "vertical_bundle";

    Engine::Ref<Engine::Transform> m_powerupsGroup;
    Engine::Ref<Engine::Transform> m_coinsGroup;
    Engine::Ref<Engine::Transform> m_livesGroup;
    Engine::Ref<Engine::Transform> m_horizontalBundlesGroup;
    Engine::Ref<Engine::Transform> m_verticalBundlesGroup;
    Engine::Ref<Engine::GameObject> m_verticalBundlesParent;
    Engine::Ref<Engine::GameObject> m_horizontalBundlesParent;
    Engine::Ref<ShopItemView> m_noAdsItem;
    Engine::Ref<Engine::GameObject> m_noAdsObject;
    Engine::Ref<BundleItemDotView> m_bundleDot;
    Engine::Ref<Engine::Transform> m_bundleDotsParent;
    Engine::Ref<BundleScrollSnap> m_bundleScrollSnap;
    std::shared_ptr<IShopItemFactory> m_shopItemFactory;
    std::shared_ptr<IPowerUpItemFactory> m_powerupItemFactory;
    std::shared_ptr<ILivesItemFactory> m_livesItemFactory;
    std::shared_ptr<IBundleItemFactory> m_bundleItemFactory;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<ShopState> m_shopState;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitShopBehaviorTree>(*this); }

    // Whether a catalogue was laid out.
    bool Filled() const noexcept { return m_filled; }

protected:
    void Inject(Engine::DiContainer& container) override;
    void RemapReferences(const Engine::CloneMap& map) override;
    BehaviorTree::NodePtr Build() override;

private:
    bool m_filled = false;
};

} // namespace Client::Runtime
