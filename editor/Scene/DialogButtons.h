#pragma once

#include "editor/Scene/DialogPanel.h"
#include "engine/Core/Event.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"

namespace Client::LevelEditor {

// `panel` closed (CloseDialog: hidden, board input on) on every click of `button` while the
// panel lives: a cancel, or the OK of a message panel.
Engine::Connection CloseOnClick(const Engine::Ref<Engine::Button>& button, DialogPanel& panel);

} // namespace Client::LevelEditor
