/*
 * Gives the cell, bank and fake-sun layers their names in the engine's layer mask through one
 * call.
 */
#include "game/Sources/Runtime/Activities/GameField/GameLayers.h"

#include "engine/Render/LayerMask.h"

namespace Client::Runtime::GameLayers {

void Register() {
    Engine::LayerMask::SetLayerName(kCell, "Cell");
    Engine::LayerMask::SetLayerName(kBank, "Bank");
    Engine::LayerMask::SetLayerName(kFakeSun, "FakeSun");
}

} // namespace Client::Runtime::GameLayers
