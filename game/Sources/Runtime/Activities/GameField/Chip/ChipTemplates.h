#pragma once

#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipColorSettings.h"

namespace Client::Runtime::ChipTemplates {

// Builds one inactive chip template per entry under `parent` and stores it in the entry:
// a root with ChipView, ChipColorState and ChipHidingState; a child "View" carrying the
// child "Model", a hexagon sprite in the entry's colour with its own material. Coins and
// gems also get a CollectibleChipView with a "FakeModel" beside the model; the sleeping tile
// a SleepingTileChipView.
void Build(Engine::Transform& parent, ChipColorSettings& settings);

} // namespace Client::Runtime::ChipTemplates
