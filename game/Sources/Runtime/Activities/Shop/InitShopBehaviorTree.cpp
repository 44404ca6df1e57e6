/*
 * Fills the shop screen once from the catalogue in the shop state. The tree first orders the
 * groups as the catalogue orders its sections, then creates and fills a card per item, and last
 * makes the pager's dots from the bundle cards now present. Items with one content entry go to the
 * group of their type, and all others are treated as bundles. The steps share the catalogue, read
 * through one lambda, and m_filled, which keeps a second run from adding the cards again.
 */
#include "game/Sources/Runtime/Activities/Shop/InitShopBehaviorTree.h"

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Tasks/WhenAll.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemViewExtension.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/Pager/BundleScrollSnap.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemViewExtension.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Tasks/TaskNode.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"

namespace Client::Runtime {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using SolVendar::LiveOpsSdk::Shop;
using SolVendar::LiveOpsSdk::ShopItem;
using TreeNodes::Action;
using TreeNodes::Condition;

namespace {

bool IsPowerup(const std::string& type) { return type == "powerup_erase" || type == "powerup_move" || type == "powerup_shuffle"; }
// An item with no content is not single either, so it takes the bundle path.
bool IsSingle(const ShopItem& item) { return item.ItemProduct.ItemContent.size() == 1; }
// Call only after IsSingle has returned true: front() on an empty list is undefined.
const std::string& TypeOf(const ShopItem& item) { return item.ItemProduct.ItemContent.front().ItemType; }

// A card made by a factory put into its group, its world position kept, at scale 1.
void Place(Engine::Component& card, const Engine::Ref<Engine::Transform>& group) {
    // Without a group the card is given no parent.
    Engine::Transform& at = card.GetTransform();
    at.SetParent(group ? group.Get() : nullptr, true);
    // Set after the parenting, so the scale ends at 1 whatever the change of parent did to it.
    at.SetLocalScale({1, 1, 1});
    card.GetGameObject().SetActive(true);
}

// A card's fill through its view's fill command, as a task the step waits for with the
// others; a card without one, or a fill that fails, is logged.
template <typename TCommand>
Engine::Task<> Run(Engine::Ref<TCommand> command, ShopItem item) {
    // The command and the item are parameters by value, so the coroutine has its own copies while
    // it is suspended.
    if (!command) {
        Engine::Log::Warning("The shop card of '{}' has no fill command; it stays empty.", item.ProductId);
        co_return;
    }
    // Catching here keeps one failed card from failing the joint wait for all of them.
    try {
        co_await command->Execute(item, Engine::CancellationToken::None());
    } catch (const std::exception& error) {
        Engine::Log::Error("The shop card of '{}' could not be filled: {}", item.ProductId, error.what());
    }
}

// The extension takes a state property and not a bare reference, so the card is wrapped in one
// just to obtain its fill command.
Engine::Task<> Fill(Engine::Ref<ShopItemView> card, ShopItem item) {
    auto held = std::make_shared<BehaviorTree::StateProperty<Engine::Ref<ShopItemView>>>(card);
    return Run(ShopItemViewExtension::InitShopItem(held)->Value(), std::move(item));
}

Engine::Task<> Fill(Engine::Ref<BundleItemView> card, ShopItem item) {
    auto held = std::make_shared<BehaviorTree::StateProperty<Engine::Ref<BundleItemView>>>(card);
    return Run(BundleItemViewExtension::InitBundleItem(held)->Value(), std::move(item));
}

} // namespace

void InitShopBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_shopState, container);
    Engine::ResolveIfUnset(m_shopItemFactory, container);
    Engine::ResolveIfUnset(m_powerupItemFactory, container);
    Engine::ResolveIfUnset(m_livesItemFactory, container);
    Engine::ResolveIfUnset(m_bundleItemFactory, container);
}

// The group fields share one type and go through a loop of pointers; the others differ in type and
// need a line each. A new reference field must be added here too.
void InitShopBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    for (auto* group : {&m_powerupsGroup, &m_coinsGroup, &m_livesGroup, &m_horizontalBundlesGroup, &m_verticalBundlesGroup,
                        &m_bundleDotsParent})
        map.Remap(*group);
    map.Remap(m_verticalBundlesParent);
    map.Remap(m_horizontalBundlesParent);
    map.Remap(m_noAdsItem);
    map.Remap(m_noAdsObject);
    map.Remap(m_bundleDot);
    map.Remap(m_bundleScrollSnap);
}

NodePtr InitShopBehaviorTree::Build() {
    // The nodes hold this checked reference and not a bare this, so each step can test whether the
    // component still exists.
    const Engine::Ref<InitShopBehaviorTree> self(*this);
    const auto state = m_shopState;
    // Reads the state at each call and returns a shared pointer, which keeps the catalogue alive
    // while a step walks it.
    const auto catalogue = [state]() -> std::shared_ptr<const Shop> { return state ? state->Value() : nullptr; };

    // Moving each section's group to the end in turn leaves the groups in section order: coins,
    // lives, powerups in the catalogue give the same order on screen. If two sections share a
    // group, the later one decides its place.
    NodePtr order = Action([self, catalogue] {
        const auto shop = catalogue();
        if (!shop || !self) return;
        for (const auto& [name, section] : shop->Sections) {
            // Also guards the front() below.
            if (section.Items.empty()) continue;
            // The first item alone decides which group stands for the section.
            const ShopItem& first = section.Items.front();
            Engine::Ref<Engine::Transform> group;
            // The horizontal bundles' place is their parent's (the pager), when they have one.
            if (!IsSingle(first))
                group = self->m_horizontalBundlesParent ? Engine::Ref<Engine::Transform>(&self->m_horizontalBundlesParent->GetTransform())
                                                        : self->m_horizontalBundlesGroup;
            else if (TypeOf(first) == "coins") group = self->m_coinsGroup;
            else if (IsPowerup(TypeOf(first))) group = self->m_powerupsGroup;
            else if (TypeOf(first) == "infinite_lives") group = self->m_livesGroup;
            // Types without a group here, such as "noads", move nothing.
            if (group) group->SetAsLastSibling();
        }
    });

    // This lambda is no coroutine: it creates and places the cards in one go and returns a single
    // task for their fills. The local catalogue pointer is gone by then, which is why Fill takes
    // each item by value.
    NodePtr cards = std::make_shared<BehaviorTree::TaskNode>([self, catalogue]() -> Engine::Task<> {
        std::vector<Engine::Task<>> fills;
        const auto shop = catalogue();
        if (!shop || !self) return Engine::WhenAll(fills);
        InitShopBehaviorTree& tree = *self;
        for (const auto& [name, section] : shop->Sections) {
            // Items of this section get no card on this screen.
            if (name == PlayOnSection) continue;
            for (const ShopItem& item : section.Items) {
                if (!IsSingle(item)) {
                    const bool vertical = name == VerticalBundleSection;
                    // The bundle area is activated only once there is a bundle for it.
                    TreeNodes::SetActive(vertical ? tree.m_verticalBundlesParent : tree.m_horizontalBundlesParent, true);
                    const Engine::Ref<BundleItemView> card = tree.m_bundleItemFactory ? tree.m_bundleItemFactory->Create() : nullptr;
                    // A factory that is absent or yields nothing skips the card, but the area
                    // above stays active.
                    if (!card) continue;
                    Place(*card, vertical ? tree.m_verticalBundlesGroup : tree.m_horizontalBundlesGroup);
                    // A page of the pager sits on the pager's line (the pager sets its x).
                    if (!vertical && tree.m_bundleScrollSnap) card->GetTransform().SetLocalPosition({0, 0, 0});
                    fills.push_back(Fill(card, item));
                    continue;
                }
                const std::string& type = TypeOf(item);
                // Uses the one card already in the scene, not a factory, and leaves it out for a
                // player who already has no ads.
                if (type == "noads") {
                    if (tree.m_playerProfile && tree.m_playerProfile->HasNoAds()) continue;
                    TreeNodes::SetActive(tree.m_noAdsObject, true);
                    fills.push_back(Fill(tree.m_noAdsItem, item));
                    continue;
                }
                // Each branch sets the factory call and the group together, joined by a comma as
                // one statement. A branch is taken only if its factory exists, so create stays
                // empty for an unknown type as well as for an absent factory.
                std::function<Engine::Ref<ShopItemView>()> create;
                Engine::Ref<Engine::Transform> group;
                if (type == "coins" && tree.m_shopItemFactory)
                    create = [f = tree.m_shopItemFactory] { return f->Create(); }, group = tree.m_coinsGroup;
                else if (IsPowerup(type) && tree.m_powerupItemFactory)
                    create = [f = tree.m_powerupItemFactory] { return f->Create(); }, group = tree.m_powerupsGroup;
                else if (type == "infinite_lives" && tree.m_livesItemFactory)
                    create = [f = tree.m_livesItemFactory] { return f->Create(); }, group = tree.m_livesGroup;
                if (!create) {
                    Engine::Log::Warning("The shop has no card for the item '{}' of type '{}'; it is left out.", item.ProductId, type);
                    continue;
                }
                const Engine::Ref<ShopItemView> card = create();
                if (!card) continue;
                Place(*card, group);
                // Collected and not awaited here, so a slow fill does not delay the creation of
                // the next card.
                fills.push_back(Fill(card, item));
            }
        }
        return Engine::WhenAll(fills);
    });

    // Relies on the cards step before it: the bundle cards must already be children of the group
    // when they are counted.
    NodePtr dots = Action([self] {
        if (!self || !self->m_bundleDot || !self->m_horizontalBundlesGroup) return;
        // Counts every child of the group, including those that were there before the fill.
        const int count = self->m_horizontalBundlesGroup->ChildCount();
        for (int i = 0; i < count; ++i) {
            auto& dot = Engine::GameObject::Instantiate(*self->m_bundleDot, self->m_bundleDotsParent ? self->m_bundleDotsParent.Get() : nullptr,
                                                        false);
            // Only the first dot starts as the current page: three bundles give on, off, off.
            dot.Show(i == 0);
            dot.GetGameObject().SetActive(true);
        }
        // Comes last, when both the pages and the dots exist.
        if (self->m_bundleScrollSnap) self->m_bundleScrollSnap->Init();
    });

    // The condition succeeds, and so ends the selector, when there is nothing to do. With no
    // catalogue yet, m_filled stays false, so a later run can still fill the shop. Otherwise the
    // flag is set before the steps, so a run that stops part way is not repeated and adds no
    // second set of cards.
    return std::make_shared<BehaviorTree::Selector>(NodeList{
        Condition([self, catalogue] { return !self || self->m_filled || catalogue() == nullptr; }),
        std::make_shared<BehaviorTree::Sequence>(NodeList{Action([self] { self->m_filled = true; }), order, cards, dots}),
    });
}

} // namespace Client::Runtime
