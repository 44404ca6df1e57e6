#pragma once

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/RestartLevelPopup/StreakProgressLabelView.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// What the restart-level popup's trees write: the panel, its labels, the lives line's objects,
// the hearts of the confirm button, the appearance effect and the streak strip.
class RestartLevelPopupView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> Content;
    Engine::Ref<Engine::TextLabel> Title;
    Engine::Ref<Engine::TextLabel> WarningText;
    Engine::Ref<Engine::GameObject> NoLivesText;
    Engine::Ref<Engine::GameObject> MinusLiveObject;
    Engine::Ref<Engine::GameObject> InfinityLivesObject;
    Engine::Ref<Engine::GameObject> InfinityLivesTimer;
    Engine::Ref<Engine::GameObject> HeartPanel;
    Engine::Ref<Engine::GameObject> HeartOnButton;
    Engine::Ref<Effects::Effect<>> AppearanceEffect;
    Engine::Ref<::Client::Runtime::StreakProgressLabelView> StreakProgressLabelView;
};

} // namespace Client::Runtime
