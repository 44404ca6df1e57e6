/*
 * Names the main menu's viewer interface; a forward declaration is enough, as the interface takes
 * the menu by reference.
 */
#pragma once

#include "packages/debugmenu/Core/Registry/IDebugMenuViewer.h"

namespace Velostra::DebugMenu {

class MainDebugMenu;
using IMainDebugMenuViewer = IDebugMenuViewer<MainDebugMenu>;

} // namespace Velostra::DebugMenu
