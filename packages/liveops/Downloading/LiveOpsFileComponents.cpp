/*
 * Enters the popup component type in an asset component registry under its text name.
 */
#include "packages/liveops/Downloading/LiveOpsFileComponents.h"

#include "engine/Assets/AssetComponentRegistry.h"
#include "packages/liveops/Popup/LiveOpsPopupComponent.h"

namespace SolVendar::LiveOpsSdk::LiveOpsFileComponents {

void Register(Engine::AssetComponentRegistry* registry) {
    Engine::AssetComponentRegistry& target = registry ? *registry : Engine::AssetComponentRegistry::Default();
    // Asks the chosen registry itself, so a second registry still gets the type.
    if (!target.Contains("LiveOpsPopupComponent")) target.Register<LiveOpsPopupComponent>("LiveOpsPopupComponent");
}

} // namespace SolVendar::LiveOpsSdk::LiveOpsFileComponents
