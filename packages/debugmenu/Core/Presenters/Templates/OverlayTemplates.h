#pragma once

#include "engine/Scenes/Transform.h"
#include "packages/debugmenu/Core/Presenters/DesktopDebugMenuViewer.h"

namespace Velostra::DebugMenu::OverlayTemplates {

// The pinned overlay, built under `parent` (not active in the hierarchy while it is built):
// a stretched, pointer-transparent root with its refresher, a column for hard-pinned values,
// a free area for the value labels and the action panels (each panel dragged by its
// header), and its templates in an inactive child.
DesktopValueViewer& ValueLabel(Engine::Transform& parent);
DesktopDebugMenuViewer& Overlay(Engine::Transform& parent);

} // namespace Velostra::DebugMenu::OverlayTemplates
