#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPointsState.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentAsyncCommand.h"

namespace Client::Runtime {

// Sends off the hexidents of the milestone point at list position `streakLevel`: one by one,
// 0 to 49 ms apart (Engine::Random), each idle figure swapped for its flying one; then, after
// m_waitBeforeFlyTime ms, every flight played unawaited, the curve's side alternating (even
// index 1, odd −1). A cancelled wait ends the task at once, successfully: the rest stay.
// An entry that is not a milestone point fails the task.
class StreakFlyHexidentsCommand final : public Commands::Engine::NoResponseComponentAsyncCommand<int> {
public:
    Engine::Ref<StreakPointsState> m_streakPointsState;
    float m_waitBeforeFlyTime = 200.0f;

    Engine::Task<> Execute(int streakLevel, Engine::CancellationToken cancellationToken) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakFlyHexidentsCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_streakPointsState); }
};

} // namespace Client::Runtime
