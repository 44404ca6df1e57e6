#pragma once

#include <memory>

#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ActivityGate.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipColorSettings.h"

namespace Client::Runtime::ChipTemplates {

// Builds one inactive chip template per entry under `parent` and stores it in the entry:
// a root with ChipView, ChipColorState and ChipHidingState; a child "View" carrying the
// child "Model", a hexagon sprite in the entry's colour with its own material. Coins and
// gems also get a CollectibleChipView with a "FakeModel" beside the model; the sleeping tile
// a SleepingTileChipView. Each carries its hide, appear, play-on and flip effects (tween
// effects; the flip moves the view under the "Rotator" child), which animate only while
// `activity` names "GameField".
void Build(Engine::Transform& parent, ChipColorSettings& settings, std::shared_ptr<ActivityNameProperty> activity = nullptr);

} // namespace Client::Runtime::ChipTemplates
