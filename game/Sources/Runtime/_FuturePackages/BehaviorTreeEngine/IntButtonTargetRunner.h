#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "game/Sources/Runtime/_FuturePackages/BehaviorTreeEngine/ButtonTargetRunner.h"

namespace Client::Runtime {

// On each click of m_button runs its tree built from the fixed integer m_target.
class IntButtonTargetRunner final : public ButtonTargetRunner<int> {
public:
    int m_target = 0;

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<IntButtonTargetRunner>(*this); }

protected:
    int Target() override { return m_target; }
};

} // namespace Client::Runtime
