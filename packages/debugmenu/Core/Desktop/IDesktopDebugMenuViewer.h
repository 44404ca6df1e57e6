/*
 * Binds the viewer template to DesktopDebugMenu, forward-declared because its header includes this
 * one.
 */
#pragma once

#include "packages/debugmenu/Core/Registry/IDebugMenuViewer.h"

namespace Velostra::DebugMenu {

class DesktopDebugMenu;
using IDesktopDebugMenuViewer = IDebugMenuViewer<DesktopDebugMenu>;

} // namespace Velostra::DebugMenu
