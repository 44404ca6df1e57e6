#pragma once

#include "engine/Scenes/Transform.h"
#include "packages/debugmenu/Core/Presenters/DebugItemsPresenter.h"
#include "packages/debugmenu/Core/Presenters/GroupPresenter.h"
#include "packages/debugmenu/Core/Presenters/MainDebugMenuViewer.h"

namespace Velostra::DebugMenu::MenuTemplates {

// The main menu's window and its parts, built under `parent`, which must not be active in
// the hierarchy while they are built (so nothing wakes before it is wired); the installer
// copies the window from there.
// - items list: the value rows, then the action rows, each pool in its own stacked container;
// - section: a header toggle with the group's name over the group's items list;
// - window: title bar (title, collapse "_", close "X", drag handle), and a body with the tab
//   dropdown over a scrolled, masked column of sections and free items. Its own templates
//   sit in an inactive "Templates" child.
DebugItemsPresenter& ItemsList(Engine::Transform& parent, DebugValuePresenter& valueTemplate,
                               DebugMethodPresenter& methodTemplate);
GroupPresenter& Section(Engine::Transform& parent, DebugValuePresenter& valueTemplate,
                        DebugMethodPresenter& methodTemplate);
MainDebugMenuViewer& MainWindow(Engine::Transform& parent);

} // namespace Velostra::DebugMenu::MenuTemplates
