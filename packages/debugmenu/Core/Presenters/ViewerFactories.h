/*
 * Gives value rows and method rows a factory type of their own, each a PresentersFactory for one
 * presenter with nothing added.
 */
#pragma once

#include "packages/debugmenu/Core/Presenters/DebugMethodPresenter.h"
#include "packages/debugmenu/Core/Presenters/DebugValuePresenter.h"
#include "packages/debugmenu/Core/Presenters/PresentersFactory.h"

namespace Velostra::DebugMenu {

class ValueViewersFactory final : public PresentersFactory<DebugValuePresenter> {};
class MethodViewersFactory final : public PresentersFactory<DebugMethodPresenter> {};

} // namespace Velostra::DebugMenu
