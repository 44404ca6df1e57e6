#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Lobby/States/LobbyStates.h"
#include "packages/behaviortree-engine/Core/Runners/EventSubscription.h"
#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace Client::Runtime {

// While enabled, runs its tree (the chapter progress bar's) at every ChapterProgressState
// write. The state is injected unless set.
class ChapterProgressChangedRunner final : public BehaviorTree::Engine::PlainTreeRunner {
public:
    std::shared_ptr<ChapterProgressState> m_chapterProgressState;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ChapterProgressChangedRunner>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override { m_changed.Unsubscribe(); }

private:
    BehaviorTree::Engine::Detail::EventSubscription m_changed;
};

} // namespace Client::Runtime
