#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>

#include "engine/Input/Input.h"
#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace Client::Runtime {

namespace Detail {
// Every frame while enabled: runs its tree when the first touch is in `Phase` (stationary
// and cancelled touches fire nothing). Only touch 0 is ever looked at.
template <Engine::TouchPhase Phase, typename Self>
class ScreenTouchRunner : public BehaviorTree::Engine::PlainTreeRunner {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<Self>(static_cast<const Self&>(*this)); }

protected:
    void Update() override {
        const Engine::Input& input = Engine::Input::Current();
        if (input.TouchCount() > 0 && input.GetTouch(0).phase == Phase) Execute();
    }
};
} // namespace Detail

} // namespace Client::Runtime
