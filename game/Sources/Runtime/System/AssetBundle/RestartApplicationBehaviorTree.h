#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/IPlayableEffect.h"

namespace Client::Runtime {

// The load-more-chapters popup's button: the reset effect started (not awaited), the device's
// settings screen (none on this platform: "Unable to open Android settings." logged), then
// the application quits.
class RestartApplicationBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Effects::IPlayableEffect<>> m_resetEffect;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RestartApplicationBehaviorTree>(*this); }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
