#pragma once

#include <memory>

#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace Client::Runtime {

// A quit runner for development: in debug builds it starts its tree when the application
// quits; in release builds it has no trigger and runs only through Execute.
class EditorOnApplicationQuitRunner final : public BehaviorTree::Engine::PlainTreeRunner {
public:
    static constexpr bool RunsAtQuit =
#ifdef NDEBUG
        false;
#else
        true;
#endif

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<EditorOnApplicationQuitRunner>(*this); }

protected:
    void OnApplicationQuit() override {
        if constexpr (RunsAtQuit) Execute();
    }
};

} // namespace Client::Runtime
