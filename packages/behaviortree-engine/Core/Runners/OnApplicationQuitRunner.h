/*
 * Forwards the engine's quit callback to Execute; the tree reference and its lookup come from
 * PlainTreeRunner.
 */
#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace BehaviorTree::Engine {

// Starts its tree when the application quits.
class OnApplicationQuitRunner final : public PlainTreeRunner {
protected:
    void OnApplicationQuit() override { Execute(); }
public:
    // The copy starts with the same m_tree reference, which RemapReferences can later redirect.
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<OnApplicationQuitRunner>(*this); }
};

} // namespace BehaviorTree::Engine
