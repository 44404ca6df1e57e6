#pragma once

#include <functional>
#include <string>

#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/TextGraphic.h"

namespace Client::LevelEditor {

// A modal panel of the editor: a dimmed cover over the whole window that takes every press
// (so nothing under it is pressed through it), and in its middle a box with the panel's text
// and its buttons: confirm and cancel, or one OK (the confirm button, no cancel). The panel
// only shows and hides; the views open and close it through OpenDialog and CloseDialog,
// which also switch the board's input.
class DialogPanel final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextLabel> m_text;
    Engine::Ref<Engine::Button> m_confirmButton;
    Engine::Ref<Engine::Button> m_cancelButton;

    // Sets the text and shows the panel over everything else.
    void Show(std::string text);
    void Hide();
    bool IsShown() const;
    std::string Text() const;
};

// `handler` on every click of `button` until the connection ends; none when the button is missing.
Engine::Connection OnClick(const Engine::Ref<Engine::Button>& button, std::function<void()> handler);

// `view`'s `handler` on every click of `button` while `view` lives.
template <class View>
Engine::Connection OnClick(const Engine::Ref<Engine::Button>& button, View& view, void (View::*handler)()) {
    const Engine::Ref<View> self(&view);
    return OnClick(button, [self, handler] {
        if (self) (*self.*handler)();
    });
}

// A view's dialog: `panel` shown with `text`, board input off while it is open.
void OpenDialog(DialogPanel& panel, std::string text);
// `panel` hidden, board input on.
void CloseDialog(DialogPanel& panel);

namespace DialogLook {

// Button captions of the panels.
inline constexpr const char* Yes = "Yes";
inline constexpr const char* No = "No";
inline constexpr const char* Ok = "OK";

// The overlay canvas the panels are drawn on, above the editor's panel canvas.
Engine::GameObject& Canvas(const std::string& name);
// A hidden panel named `name` on `canvas`; `cancel` empty makes a message panel whose one
// button reads `confirm`.
DialogPanel& Panel(Engine::Transform& canvas, const std::string& name, const std::string& confirm,
                   const std::string& cancel = "");
// A toolbar row of the editor's panel: one row's height, stacked in `column` like the setting rows.
Engine::GameObject& ToolbarRow(Engine::GameObject& column, const std::string& name);
// A toolbar button over the fractions `minX`..`maxX` of `row`'s width.
Engine::Button& ToolbarButton(Engine::GameObject& row, const std::string& caption, float minX, float maxX);

} // namespace DialogLook

} // namespace Client::LevelEditor
