/*
 * Animates the loading bar towards a target and keeps the percentage label in step from the
 * tween's update callback. A single tween is held, so the latest call wins.
 */
#include "game/Sources/Runtime/Activities/Loading/UpdateLoaderProgressBarCommand.h"

#include <string>

#include "engine/Tween/Ease.h"
#include "engine/Tween/Tweens.h"

namespace Client::Runtime {

void UpdateLoaderProgressBarCommand::Execute(Input input) {
    Engine::Ref<Engine::Image> image = m_fillImage;
    Engine::Ref<Engine::TextLabel> label = m_percentLabel;
    image->FillAmount(); // a missing image raises here
    // Read only for its check: a missing label raises before the running tween is killed.
    label->GetText();
    m_tween.Kill(false);
    const float speed = input.OverrideSpeed > 0.0f ? input.OverrideSpeed : m_fillSpeed;
    m_tween = Engine::Tweens::FillAmount(image, input.To, speed);
    m_tween.SetSpeedBased(true).SetEase(Engine::Ease::Linear).OnUpdate([image, label] {
        // Either object may be destroyed while the tween still runs. The cast cuts, so a fill of
        // 0.876 shows 87.
        if (!image || !label) return;
        label->SetText(std::to_string(static_cast<int>(image->FillAmount() * 100.0f)));
    });
}

} // namespace Client::Runtime
