/*
 * Shows the application's version on a debug page: the descriptor binds the Version field, and
 * Initialize fills that field from the device layer.
 */
#include "packages/debugmenu/BuiltIn/VersionDebugClass.h"

#include "engine/Device/Device.h"
#include "packages/debugmenu/Core/Attributes/DebugValue.h"
#include "packages/debugmenu/Core/Attributes/PinnedDebugItem.h"
#include "packages/debugmenu/Core/Members/PageBuilder.h"

namespace Velostra::DebugMenu {

void VersionDebugClass::Initialize() {
    BaseDebugClass::Initialize();
    // Assigned after the base call, so on the first run the text is still empty while
    // BaseDebugClass::Initialize executes.
    Version = Engine::Device::ApplicationVersion();
}

const PageDescriptor& VersionDebugClass::Describe() {
    static const PageDescriptor descriptor =
        PageBuilder<VersionDebugClass>()
            .Field(HEX_DEBUG_MEMBER(VersionDebugClass::Version),
                   DebugValue("Version", "The version of the current application.", TabName, "", "v", true),
                   PinnedDebugItem(1, 0.03f))
            .Build();
    return descriptor;
}

} // namespace Velostra::DebugMenu
