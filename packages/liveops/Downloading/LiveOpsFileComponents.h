#pragma once

namespace Engine {
class AssetComponentRegistry;
}

// The live-ops component types a creative bundle's templates may name: "LiveOpsPopupComponent"
// (on a popup template's root).
namespace SolVendar::LiveOpsSdk::LiveOpsFileComponents {

// Registers them with `registry` (the default one when null) once; later calls do nothing.
void Register(Engine::AssetComponentRegistry* registry = nullptr);

} // namespace SolVendar::LiveOpsSdk::LiveOpsFileComponents
