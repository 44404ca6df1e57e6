#pragma once

#include <memory>

#include "game/Sources/Runtime/System/State/BackgroundStates.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"

namespace Client::Runtime {

// Shows a chapter's backgrounds: its current-islands background and, in the next-island
// layer, the next chapter's (none after the last chapter). With one listed background or
// none nothing changes; an index outside the lists logs an error and changes nothing. The
// islands and the level layer are left alone. The lists are injected unless set.
class ResetBackgroundsCommand final : public Commands::Engine::NoResponseComponentCommand<int> {
public:
    std::shared_ptr<CurrentIslandsBackgroundState> m_currentIslandsBackgroundState;
    std::shared_ptr<NextIslandBackgroundState> m_nextIslandsBackgroundState;

    void Execute(int index) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ResetBackgroundsCommand>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
