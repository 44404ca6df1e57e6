#pragma once

namespace Engine {
class AssetComponentRegistry;
}

// The lobby components a chapter theme's templates may name: "HexidentView",
// "ShowUpdatedHexidentsCommand" and "SkeletonGraphic" (no fields; a population finds its
// hexidents and skeletal component when it wakes), and "ThemeShape" (a drawn piece).
namespace Client::Runtime::ThemeComponents {

// Registers them with `registry` (the default one when null) once; later calls do nothing.
void Register(Engine::AssetComponentRegistry* registry = nullptr);

} // namespace Client::Runtime::ThemeComponents
