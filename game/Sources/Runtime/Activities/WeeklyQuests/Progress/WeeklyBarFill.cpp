/*
 * Tweens a slider and its count label together and turns the tween's callbacks into an awaitable
 * task.
 */
#include "game/Sources/Runtime/Activities/WeeklyQuests/Progress/WeeklyBarFill.h"

#include <fmt/format.h>

#include "engine/Tasks/TaskCompletionSource.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/Tweens.h"

namespace Client::Runtime::WeeklyBarFill {

Engine::Task<> Run(Engine::Ref<Engine::Slider> bar, Engine::Ref<Engine::TextLabel> label, float end, int total, int endCount,
                   float speed) {
    if (!bar || !label) co_return;
    Engine::TaskCompletionSource<void> arrived;
    Engine::Tween tween = Engine::Tweens::SliderValue(bar, end, speed);
    tween.SetSpeedBased(true).SetEase(Engine::Ease::Linear).SetTarget(Engine::Ref<Engine::Object>(bar->GetGameObject()));
    tween.OnUpdate([bar, label, total] {
        // The label shows whole stars already passed: 0.37 of 20 reads 7/20.
        if (bar && label) label->SetText(fmt::format("{}/{}", static_cast<int>(bar->Value() * static_cast<float>(total)), total));
    });
    tween.OnComplete([arrived] { arrived.TrySetResult(); });
    // A killed tween must also release the awaiting coroutine, or it would never resume.
    tween.OnKill([arrived] { arrived.TrySetResult(); });
    co_await arrived.Task();
    // Writes the true count, which the bar cannot show beyond its end: 25 stars of 20 read 25/20.
    if (label) label->SetText(fmt::format("{}/{}", endCount, total));
}

} // namespace Client::Runtime::WeeklyBarFill
