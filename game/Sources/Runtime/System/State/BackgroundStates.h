#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/State/ComponentStateList.h"
#include "packages/behaviortree/Core/State/Collection/StateList.h"

namespace Client::Runtime {

// The chapter backgrounds of the run, one per chapter at its chapter index; bound by the
// background scene's installer for the whole run.
class CurrentIslandsBackgroundState final : public BehaviorTree::StateList<Engine::Ref<Engine::GameObject>> {};
class NextIslandBackgroundState final : public BehaviorTree::StateList<Engine::Ref<Engine::GameObject>> {};
class LevelBackgroundState final : public BehaviorTree::StateList<Engine::Ref<Engine::GameObject>> {};

// The lobby's islands, held by a component of the lobby scene. Place puts an island at its
// chapter index (the list grows with empty slots as needed), so islands whose loads complete
// out of order, or a chapter whose island failed, shift no other chapter; readers skip the
// empty slots.
class IslandsState final : public BehaviorTree::Engine::ComponentStateList<Engine::Ref<Engine::GameObject>> {
public:
    void Place(int index, Engine::Ref<Engine::GameObject> island, int count = 0);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<IslandsState>(*this); }
};

} // namespace Client::Runtime
