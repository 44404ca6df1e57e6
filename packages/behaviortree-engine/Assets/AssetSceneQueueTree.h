#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysFailure.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/State/Collection/StateQueue.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Assign/AssignOperators.h"
#include "packages/behaviortree/Extensions/Collections/StateQueueExtensions.h"
#include "packages/behaviortree/Extensions/Compare/CompareOperators.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Assets/LoadedScenesState.h"

namespace BehaviorTree::Engine::Assets {

namespace Detail {

// Runs one queued request. A request the table refuses (AssetSceneRequestError at OnStart)
// is logged and answers Failure, so the service drops it and serves the next one.
class QueuedSceneRequest final : public BehaviorAction {
public:
    explicit QueuedSceneRequest(NodePtr request) : m_request(std::move(request)) {}

    void OnStart() override {
        m_refused = false;
        try {
            m_request->OnStart();
        } catch (const AssetSceneRequestError& error) {
            ::Engine::Log::Error("{} The queued request is dropped.", error.what());
            m_refused = true;
        }
    }
    NodeStatus Execute() override { return m_refused ? NodeStatus::Failure : m_request->Execute(); }
    void OnEnd() override {
        if (!m_refused) m_request->OnEnd();
    }

private:
    NodePtr m_request;
    bool m_refused = false;
};

// A component tree that owns a queue of scene names and serves it for ever, one request at
// a time in arrival order, with TRequest (a direct node over a name property and the table).
// - Execute(name) enqueues the name; no check, no de-duplication.
// - The tree is UntilSuccess(AlwaysFailure(Sequence[count > 0, dequeue into the current
//   name, the request])): an empty queue is polled once per tick; the next request starts
//   on a later tick than the one the previous finished in. It never ends by itself.
// - A refused or failed request is logged and dropped; the queue goes on.
// The table comes from the container when the component is injected.
template <typename TCommand, typename TRequest>
class AssetSceneQueueTree : public ComponentBehaviorTree<>, public TCommand {
public:
    using ComponentBehaviorTree<>::Execute;
    void Execute(std::string scene) override { m_scenesQueue->Enqueue(std::move(scene)); }

    std::shared_ptr<LoadedScenesState> m_loadedScenesState;
    std::shared_ptr<StateQueue<std::string>> m_scenesQueue = std::make_shared<StateQueue<std::string>>();

protected:
    AssetSceneQueueTree() = default;
    // A copy (Instantiate) serves a queue of its own.
    AssetSceneQueueTree(const AssetSceneQueueTree& other)
        : ComponentBehaviorTree<>(other), TCommand(other), m_loadedScenesState(other.m_loadedScenesState) {}

    void Inject(::Engine::DiContainer& container) override {
        ComponentBehaviorTree<>::Inject(container);
        m_loadedScenesState = container.Resolve<LoadedScenesState>();
    }

    NodePtr Build() override {
        auto current = std::make_shared<StateProperty<std::string>>();
        NodePtr hasRequest = StatePropertyOperators::Greater(m_scenesQueue->Count(), 0);
        NodePtr dequeue = StatePropertyOperators::Assign(current, StateQueueExtensions::DequeueAsProperty(m_scenesQueue));
        NodePtr request = std::make_shared<QueuedSceneRequest>(std::make_shared<TRequest>(current, m_loadedScenesState));
        return std::make_shared<UntilSuccess>(
            std::make_shared<AlwaysFailure>(std::make_shared<Sequence>(NodeList{hasRequest, dequeue, request})));
    }
};

} // namespace Detail

} // namespace BehaviorTree::Engine::Assets
