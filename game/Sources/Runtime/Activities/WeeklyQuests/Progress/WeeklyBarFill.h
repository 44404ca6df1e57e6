#pragma once

#include "engine/Scenes/Ref.h"
#include "engine/Tasks/Task.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/TextGraphic.h"

namespace Client::Runtime::WeeklyBarFill {

// Runs the bar's value from where it stands to `end` linearly at `speed` bar units a second
// (a speed-based tween); at every step the label reads "{value × total, truncated}/{total}",
// at the end "{endCount}/{total}". The task completes when the bar arrives, or at once when
// the bar or the label is gone (the bar killed mid-way still completes).
Engine::Task<> Run(Engine::Ref<Engine::Slider> bar, Engine::Ref<Engine::TextLabel> label, float end, int total, int endCount,
                   float speed);

} // namespace Client::Runtime::WeeklyBarFill
