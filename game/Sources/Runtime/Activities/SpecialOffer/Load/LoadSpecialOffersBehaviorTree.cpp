#include "game/Sources/Runtime/Activities/SpecialOffer/Load/LoadSpecialOffersBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Tasks/TaskNode.h"

namespace Client::Runtime {

using SolVendar::LiveOpsSdk::LastingCreativeList;

namespace {

constexpr const char* Who = "LoadSpecialOffersBehaviorTree";

::Engine::Task<> LoadCreatives(::Engine::Ref<LoadCreativesCommand> command, std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> liveOps,
                             std::shared_ptr<LastingCreativeList> list) {
    try {
        std::shared_ptr<SolVendar::LiveOpsSdk::ILastingCreativeLoader> loader =
            ::Engine::Deref(liveOps, "The live-operations client").LastingCreativeLoader();
        if (!loader) {
            // A client that is not started (offline start, stand-ins) has none: no offers this visit.
            ::Engine::Log::Warning("{}: the live-operations client has no lasting-creative loader; no lasting offers", Who);
            co_return;
        }
        liveOps.reset(); // not held while the answer is pending
        *list = co_await ::Engine::Deref(command.Get(), "The creatives' load command").Execute(std::move(loader), ::Engine::CancellationToken::None());
    } catch (const ::Engine::OperationCanceledError&) {
        co_return; // the client went with the answer pending: the game is ending
    } catch (const std::exception& error) {
        ::Engine::Log::Error("{}: the lasting offers were not loaded: {}", Who, error.what());
        throw;
    }
}

::Engine::Task<> PlaceIcons(::Engine::Ref<LoadSpecialOfferIconCommand> command, std::shared_ptr<LastingCreativeList> list) {
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (!command) co_return; // the lobby went
        try {
            // A source of its own for each icon, never cancelled.
            ::Engine::CancellationTokenSource source;
            co_await command->Execute((*list)[i], source.Token());
        } catch (const std::exception& error) {
            ::Engine::Log::Error("{}: offer {} got no icon: {}", Who, i, error.what());
        }
    }
}

} // namespace

void LoadSpecialOffersBehaviorTree::Inject(::Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    ::Engine::ResolveIfUnset(m_liveOps, container);
}

BehaviorTree::NodePtr LoadSpecialOffersBehaviorTree::Build() {
    using namespace BehaviorTree;
    const auto list = std::make_shared<LastingCreativeList>();
    return std::make_shared<Sequence>(NodeList{
        // The client is held weakly: a load still waiting when the game ends keeps this node,
        // which must not keep the client (and its pending load) alive in turn.
        std::make_shared<TaskNode>([command = m_loadCreativesCommand, liveOps = std::weak_ptr(m_liveOps), list] {
            list->clear();
            return LoadCreatives(command, liveOps.lock(), list);
        }),
        std::make_shared<TaskNode>([command = m_loadSpecialOfferIconCommand, list] { return PlaceIcons(command, list); }),
    });
}

} // namespace Client::Runtime
