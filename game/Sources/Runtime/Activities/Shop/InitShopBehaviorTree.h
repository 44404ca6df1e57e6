#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemView.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemView.h"
#include "game/Sources/Runtime/Activities/Shop/ShopItemFactories.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class PlayerProfile;
class ShopState;

// Lays the catalogue of ShopState out on the shop screen. Without a catalogue it does nothing
// and succeeds; else, each step reading the catalogue when it starts:
// 1. Group order: for each section with items, in catalogue order, its first item moves a
//    group to the end of its parent's children: a single "coins" item the coins group, a
//    single power-up ("powerup_erase", "powerup_move", "powerup_shuffle") the power-ups group,
//    a single "infinite_lives" the lives group, a bundle (not exactly one content) the
//    horizontal bundles group; anything else nothing.
// 2. Cards, all filled together (the fills joined by WhenAll): "play_on" items none; a single
//    "noads" the fixed no-ads card, its object shown, for a player without an ad-free period
//    (else nothing); other single items a new card of their type's factory in their group
//    (world position kept, local scale 1); a bundle a bundle card in the vertical group for
//    the section "vertical_bundle", else the horizontal one, its parent shown. A single item
//    of a type no factory serves is skipped with a warning naming its id and type.
// 3. Page dots: one per child of the horizontal bundles group, made from the template under
//    the dots' parent; the first shows Active, the others Passive; each activated.
// Services left unset are injected.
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
    std::shared_ptr<IShopItemFactory> m_shopItemFactory;
    std::shared_ptr<IShopItemFactory> m_powerupItemFactory;
    std::shared_ptr<IShopItemFactory> m_livesItemFactory;
    std::shared_ptr<IBundleItemFactory> m_bundleItemFactory;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<ShopState> m_shopState;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitShopBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    void RemapReferences(const Engine::CloneMap& map) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
