/*
 * Makes a button's click close its panel through a Ref tested at click time, not a raw reference.
 */
#include "editor/Scene/DialogButtons.h"

namespace Client::LevelEditor {

Engine::Connection CloseOnClick(const Engine::Ref<Engine::Button>& button, DialogPanel& panel) {
    const Engine::Ref<DialogPanel> closing(&panel);
    return OnClick(button, [closing] {
        if (closing) CloseDialog(*closing);
    });
}

} // namespace Client::LevelEditor
