#pragma once

#include <string>

#include "engine/Core/Log.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextInputField.h"
#include "engine/Ui/Toggle.h"
#include "packages/debugmenu/Core/Presenters/PresenterConnection.h"

namespace Velostra::DebugMenu {

// The two editors of a value or parameter row, checked and wired when the row wakes: a
// missing one is logged, a present one's end of edit or change calls the row's handler.
template <typename TRow>
void WireEditors(TRow& row, const Engine::Ref<Engine::TextInputField>& inputField,
                 const Engine::Ref<Engine::Toggle>& toggle, PresenterConnection& endEdit, PresenterConnection& toggled) {
    if (!inputField) Engine::Log::Error("DebugValueViewer: invalid value of input field");
    if (!toggle) Engine::Log::Error("DebugValueViewer: invalid value of toggle");
    Engine::Ref<TRow> self(&row);
    if (inputField)
        endEdit = inputField->onEndEdit.Connect([self](const std::string& text) {
            if (self) self->OnEndEditInputEventHandler(text);
        });
    if (toggle)
        toggled = toggle->onValueChanged.Connect([self](bool on) {
            if (self) self->OnToggleValueChangedHandler(on);
        });
}

} // namespace Velostra::DebugMenu
