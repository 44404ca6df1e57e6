#pragma once

#include "engine/Scenes/Transform.h"
#include "packages/debugmenu/Core/Presenters/DebugMethodPresenter.h"
#include "packages/debugmenu/Core/Presenters/DebugValuePresenter.h"
#include "packages/debugmenu/Core/Presenters/ParameterPresenter.h"

namespace Velostra::DebugMenu::ItemTemplates {

// The item rows the pools copy, built under `parent` (usually an inactive holder, so the
// templates themselves never wake). Each row is 60 units high in its list (a LayoutElement).
// - value row: name on the left, input field or toggle on the right, pin toggle at the end;
// - parameter row: name and input field or toggle;
// - action row: name, execute button, pin toggle, and below them a scroll view of parameter
//   rows copied from `parameterTemplate`; 125 units without parameters.
DebugValuePresenter& ValueRow(Engine::Transform& parent);
ParameterPresenter& ParameterRow(Engine::Transform& parent);
DebugMethodPresenter& MethodRow(Engine::Transform& parent, ParameterPresenter& parameterTemplate);

} // namespace Velostra::DebugMenu::ItemTemplates
