/*
 * Turns the shop catalogue into play-on cards and their page dots, as a tree of small nodes run in
 * order. Build copies the services that Inject resolved into the nodes' lambdas. The nodes work
 * together through two shared things: a flag that carries the fetch's outcome, and the cards'
 * parent, which one node fills and a later one counts. Failure is the control signal: when the
 * refresh fails, the sequence stops before a card is made.
 */
#include "game/Sources/Runtime/Activities/GameOverPopup/ShowPlayOnOfferBehaviorTree.h"

#include <vector>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverNodes.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/InitBundleItemCommand.h"
#include "game/Sources/Runtime/System/LiveOps/FetchCatalogCommand.h"
#include "packages/behaviortree/Core/Composites/Parallel/ParallelComplete.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysFailure.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Tasks/TaskWithResult.h"

namespace Client::Runtime {

namespace {

using namespace GameOverNodes;
using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;

// The children that are not being destroyed.
std::vector<Engine::Transform*> LiveChildren(const Engine::Ref<Engine::Transform>& container) {
    // Cards cleared at the start of the same run may still hang under the parent while their
    // destruction is pending; counting them would give dots for cards that are going away.
    std::vector<Engine::Transform*> children;
    if (!container) return children;
    for (int i = 0; i < container->ChildCount(); ++i) {
        Engine::Transform& child = container->GetChild(i);
        if (!child.GetGameObject().IsDestroyPending()) children.push_back(&child);
    }
    return children;
}

// True once the refetch brought a catalogue; a failing one is logged and gives false.
Engine::Task<bool> FetchedCatalogue(std::shared_ptr<Commands::IAsyncCommand<>> fetch, std::shared_ptr<ShopState> shop) {
    // Without a fetch command the answer is false, which stops the sequence in Build just as a
    // failed fetch does.
    if (!fetch) co_return false;
    try {
        co_await fetch->Execute(Engine::CancellationToken::None());
    } catch (const std::exception& error) {
        Engine::Log::Error("The play-on offers' catalogue fetch failed: {}", error.what());
        co_return false;
    }
    // The outcome is judged by what the shop state holds once the fetch is over, as the awaited
    // call itself hands back nothing that is used here.
    co_return shop && shop->Value() != nullptr;
}

// One card for `item`, placed under `cards`, its fill started, shown.
void AddCard(IPlayOnOfferItemFactory& factory, Engine::Transform& cards, const SolVendar::LiveOpsSdk::ShopItem& item) {
    const Engine::Ref<BundleItemView> card = factory.Create();
    if (!card) return;
    // The parent is set first because the position and scale that follow are relative to it.
    Engine::Transform& at = card->GetTransform();
    at.SetParent(&cards, true);
    at.SetLocalPosition({0, 0, 0});
    at.SetLocalScale({1, 1, 1});
    // Forget lets the fill run on by itself, so one slow card holds up neither the next card nor
    // the pager. A card without the command is logged and still shown.
    if (const Engine::Ref<InitBundleItemCommand>& fill = card->InitBundleItemCommand())
        fill->Execute(item, Engine::CancellationToken::None()).Forget();
    else
        Engine::Log::Error("The play-on card '{}' has no InitBundleItemCommand.", card->GetGameObject().Name());
    card->GetGameObject().SetActive(true);
}

} // namespace

void ShowPlayOnOfferBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_shopState, container);
    Engine::ResolveIfUnset(m_playOnOfferItemFactory, container);
    // This comes after m_shopState is resolved because the new command is handed that state. When
    // LiveOpsInApps is not found the command stays unset and FetchedCatalogue gives false.
    if (!m_fetchCatalogCommand)
        if (auto inApps = container.TryResolve<LiveOpsInApps>())
            m_fetchCatalogCommand = std::make_shared<FetchCatalogCommand>(inApps, m_shopState);
}

NodePtr ShowPlayOnOfferBehaviorTree::Build() {
    // The lambdas below capture these copies and not `this`, so assigning a member after Build
    // does not change a tree that is already built.
    const auto cards = m_bundlesTransform;
    const auto dots = m_bundlesDotsTransform;
    const auto dot = m_bundlesDot;
    const auto destroyPrevious = m_destroyPreviousPlayOnOffersCommand;
    const auto initScrollSnap = m_initOffersScrollSnapCommand;
    const auto shop = m_shopState;
    const auto factory = m_playOnOfferItemFactory;
    const auto fetch = m_fetchCatalogCommand;
    // Written by the fetch task and read by the Condition after it, which turns a false result
    // into a failed node.
    const auto fetched = std::make_shared<BehaviorTree::StateProperty<bool>>(false);

    // Whichever branch completes first decides. The wait is wrapped in AlwaysFailure because
    // running out its 1500 ms would otherwise count as success and let the cards be built without
    // the refetch.
    NodePtr refresh = std::make_shared<BehaviorTree::ParallelComplete>(NodeList{
        std::make_shared<BehaviorTree::Sequence>(NodeList{
            std::make_shared<BehaviorTree::TaskWithResult<bool>>(
                [fetch, shop]() -> Engine::Task<bool> { return FetchedCatalogue(fetch, shop); },
                fetched),
            Condition([fetched] { return fetched->Value(); }),
        }),
        std::make_shared<BehaviorTree::AlwaysFailure>(std::make_shared<BehaviorTree::Wait>(FetchCatalogTimeout)),
    });
    NodePtr buildCards = Action([shop, factory, cards] {
        // Read when the node runs, not when the tree is built, so the cards come from the
        // catalogue that the refetch stored.
        const auto catalogue = shop ? shop->Value() : nullptr;
        if (!catalogue || !factory || !cards) return;
        for (const auto& [key, section] : catalogue->Sections) {
            if (key != PlayOnSection) continue;
            for (const SolVendar::LiveOpsSdk::ShopItem& item : section.Items) AddCard(*factory, cards.Value(), item);
        }
    });
    // Must stay after buildCards, when the new cards are already under their parent.
    NodePtr initPager = Action([initScrollSnap] { initScrollSnap->Execute(); });
    NodePtr createDots = Action([cards, dots, dot] {
        if (!dot || !dots) return;
        std::vector<BundleItemDotView*> made;
        for (std::size_t i = 0; i < LiveChildren(cards).size(); ++i)
            made.push_back(&Engine::GameObject::Instantiate(dot.Value(), dots.Get(), false));
        // A single card needs no pager, so its dot is left as instantiated: not placed and not
        // activated here.
        if (made.size() <= 1) return;
        const int firstPage = 0;
        // Centres the row on zero. With 3 dots the first is at -0.5 * 60 * 2 = -60 and the others
        // at 0 and 60; with 2 they are at -30 and 30.
        const float first = -0.5f * DotSpacing * static_cast<float>(made.size() - 1);
        for (std::size_t i = 0; i < made.size(); ++i) {
            made[i]->Show(static_cast<int>(i) == firstPage);
            Engine::Transform& at = made[i]->GetTransform();
            at.SetLocalScale({1, 1, 1});
            at.SetLocalPosition({first + DotSpacing * static_cast<float>(i), 0, 0});
            made[i]->GetGameObject().SetActive(true);
        }
    });

    // Clearing comes before the selector, so old cards go even when no new ones follow. With no
    // catalogue the condition succeeds and the selector ends there; otherwise it fails and the
    // building sequence runs.
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        Action([destroyPrevious] { destroyPrevious->Execute(); }),
        std::make_shared<BehaviorTree::Selector>(NodeList{
            Condition([shop] { return !shop || !shop->Value(); }),
            std::make_shared<BehaviorTree::Sequence>(NodeList{refresh, buildCards, initPager, createDots}),
        }),
    });
}

} // namespace Client::Runtime
