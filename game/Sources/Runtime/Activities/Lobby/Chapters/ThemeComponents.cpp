/*
 * Makes the lobby's theme components known to an asset registry under the names that templates
 * use. Register picks the registry and adds each type whose name is still free, so it can be
 * called repeatedly.
 */
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ThemeComponents.h"

#include "engine/Assets/AssetComponentRegistry.h"
#include "engine/Media/SkeletonAnimation.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/HexidentView.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowUpdatedHexidentsCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ThemeShape.h"

namespace Client::Runtime::ThemeComponents {

namespace {

// A name already present is left as it is, even if it was registered for another type.
template <typename T>
void Add(Engine::AssetComponentRegistry& registry, const char* type) {
    if (!registry.Contains(type)) registry.Register<T>(type);
}

} // namespace

void Register(Engine::AssetComponentRegistry* registry) {
    Engine::AssetComponentRegistry& target = registry ? *registry : Engine::AssetComponentRegistry::Default();
    Add<HexidentView>(target, "HexidentView");
    Add<ShowUpdatedHexidentsCommand>(target, "ShowUpdatedHexidentsCommand");
    Add<Engine::SkeletonGraphic>(target, "SkeletonGraphic");
    // Registered directly because Add passes no reader, and ThemeShape needs Read to take its
    // fields from the template.
    if (!target.Contains("ThemeShape")) target.Register<ThemeShape>("ThemeShape", &ThemeShape::Read);
}

} // namespace Client::Runtime::ThemeComponents
