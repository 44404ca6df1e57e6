#pragma once

#include <memory>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/System/State/LevelCounterStates.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/behaviortree-engine/Core/Runners/EventSubscription.h"
#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace Client::Runtime {

// Starts its tree when a level state raises Changed: on every change, or (OnlyWhenTrue)
// only when the value just written is true. Subscribed while enabled, so a disabled runner
// hears nothing. The state comes from the scene's container unless set before.
template <typename TState, bool OnlyWhenTrue = false>
class LevelStateChangedRunner : public BehaviorTree::Engine::PlainTreeRunner {
public:
    std::shared_ptr<TState> m_state;

    void Inject(Engine::DiContainer& container) override {
        PlainTreeRunner::Inject(container);
        if (!m_state) m_state = container.TryResolve<TState>();
    }

protected:
    void OnEnable() override {
        if (!m_state) return;
        m_subscription.Subscribe(m_state->Changed, [self = Engine::Ref<LevelStateChangedRunner>(this)] {
            if constexpr (OnlyWhenTrue) {
                if (!self->m_state->Value()) return;
            }
            self->Execute();
        });
    }
    void OnDisable() override { m_subscription.Unsubscribe(); }

private:
    BehaviorTree::Engine::Detail::EventSubscription m_subscription;
};

class LevelScoreChangedRunner final : public LevelStateChangedRunner<LevelScoreState> {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LevelScoreChangedRunner>(*this); }
};

class LevelMovesChangedRunner final : public LevelStateChangedRunner<LevelMovesState> {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LevelMovesChangedRunner>(*this); }
};

class BRCChangedRunner final : public LevelStateChangedRunner<BanksRefreshCountState> {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<BRCChangedRunner>(*this); }
};

// Starts the play-on tree only when play-on is chosen (the flag written true).
class PlayOnChangedRunner final : public LevelStateChangedRunner<PlayOnUsedState, true> {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PlayOnChangedRunner>(*this); }
};

// Starts the revive tree on every write; the tree itself does nothing while the flag is false.
class ReviveChangedRunner final : public LevelStateChangedRunner<ReviveUsedState> {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ReviveChangedRunner>(*this); }
};

} // namespace Client::Runtime
