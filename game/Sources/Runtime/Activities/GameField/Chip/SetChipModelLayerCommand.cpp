/*
 * Passes the layer name on to SceneObjectExtensions::SetLayer for m_model; the final true is what
 * takes the children along.
 */
#include "game/Sources/Runtime/Activities/GameField/Chip/SetChipModelLayerCommand.h"

#include "game/Sources/Runtime/_FuturePackages/BehaviorTreeEngine/SceneObjectExtensions.h"

namespace Client::Runtime {

void SetChipModelLayerCommand::Execute(std::string layerName) {
    SceneObjectExtensions::SetLayer(m_model, layerName, true);
}

} // namespace Client::Runtime
