#pragma once

namespace Engine {
class AssetComponentRegistry;
}

// The popup component types a creative's template may name in a data-only bundle, with their
// authored fields (anything else fails the template):
// - "LiveOpsPopupComponent": "creativeType" (a creative type's wire name).
// - "AppLinkButtonPopupComponent", "CreativeCloseComponent": "internalName", "description",
//   "button" (the path of the object whose Button presses it; "" its own).
// - "LiveOpsButtonPopupComponent", "LiveOpsContainerPopupComponent": "internalName",
//   "description".
// - "LiveOpsCloseCreativeButtonComponent", "LiveOpsCreativeIconButtonComponent": "button".
namespace SolVendar::LiveOpsSdk::PopupComponentTypes {

// Registers them with `registry` (the default one when null); a type already there is kept.
void Register(Engine::AssetComponentRegistry* registry = nullptr);

} // namespace SolVendar::LiveOpsSdk::PopupComponentTypes
