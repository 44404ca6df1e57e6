#pragma once

#include <cstdint>
#include <memory>

#include "engine/Tween/Tween.h"
#include "engine/Tween/TweenDriver.h"

namespace Engine {

class Runtime;

// The tweens of one runtime, advanced in its Tweens phase by the scaled frame delta.
// - A new tween takes its first step in the next Tweens phase (one created during the
//   phase, in the one after); its elapsed time is 0 at that step and grows by the scaled
//   delta at each later one. The delay runs first, then Begin takes the start value and the
//   value moves; the tween ends in the step where its time reaches its length (duration times
//   loops), so a duration of 0 ends at its first step. Negative durations and delays count as
//   0; a speed-based tween with a speed of 0 or less ends at its first step.
// - A tween whose target is destroyed, or whose driver or callback throws (logged), is killed
//   at that step and raises its kill callback. Callbacks may complete, kill and create tweens.
// - Records are pooled: stepping allocates nothing.
class TweenManager final {
public:
    explicit TweenManager(Runtime& runtime);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of the current runtime (made on first use).
    static TweenManager& Current();

    // A new tween of `driver` over `duration` seconds (a speed when made speed-based).
    Tween Create(std::unique_ptr<ITweenDriver> driver, float duration);
    // Kills every tween with `id` (completing the finite ones first when asked); their count.
    int Kill(std::uint64_t id, bool complete = false);
    // Kills every live tween whose target is `target` (completing the finite ones first when
    // asked); their count. An empty or destroyed target kills nothing.
    int KillTarget(const Ref<Object>& target, bool complete = false);
    std::size_t ActiveCount() const noexcept;

    // One Tweens phase; the runtime calls it, tests may too.
    void Step(float deltaTime);

private:
    std::shared_ptr<Detail::TweenCore> m_core;
    Runtime* m_runtime;
    std::uint64_t m_hook = 0;
};

} // namespace Engine
