#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "engine/Input/KeyCode.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"

namespace BehaviorTree::Engine {

// Starts its tree in every frame, while enabled, in which the key m_key is released.
class InputKeyCodeRunner final : public BaseRunner {
public:
    ::Engine::KeyCode m_key = ::Engine::KeyCode::None;
    ::Engine::Ref<ComponentBehaviorTree<>> tree;

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<InputKeyCodeRunner>(*this); }

protected:
    NodePtr Tree() override { return tree->Execute(); }
    void Update() override;
    void RemapReferences(const ::Engine::CloneMap& map) override {
        BaseRunner::RemapReferences(map);
        map.Remap(tree);
    }
};

} // namespace BehaviorTree::Engine
