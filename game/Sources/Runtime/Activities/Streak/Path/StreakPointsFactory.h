#pragma once

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Streak/Path/IStreakPointsFactory.h"

namespace Client::Runtime {

// Copies a template through the scene's container (so the copy's components are injected)
// and returns the copy's component of the asked type. A missing template, or a copy without
// that component, is an InvalidOperationError.
class StreakPointsFactory final : public IStreakPointsFactory {
public:
    StreakPointsFactory(Engine::Ref<StreakPointView> streakPointView, Engine::Ref<StreakPointBigView> streakPointBigView,
                        Engine::DiContainer& container)
        : m_streakPointView(std::move(streakPointView)), m_streakPointBigView(std::move(streakPointBigView)), m_container(&container) {}

    Engine::Ref<StreakPointView> CreateStreakPoint() override;
    Engine::Ref<StreakPointBigView> CreateStreakPointBig() override;

private:
    Engine::Ref<StreakPointView> m_streakPointView;
    Engine::Ref<StreakPointBigView> m_streakPointBigView;
    // The scene's context, which outlives the single instance it binds.
    Engine::DiContainer* m_container;
};

} // namespace Client::Runtime
