/*
 * Edits one line of text, with Filter deciding what may be stored. Each frame's keys pass from
 * OnUpdateSelected to Type, which changes the text through Set and then handles submit and cancel.
 * Set refreshes the label and placeholder before it notifies. The focus flag gates typing and
 * makes each edit end once, whichever of submit, cancel, deselection or disabling comes first.
 */
#include "engine/Ui/TextInputField.h"

#include <cctype>

#include "engine/Input/Input.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/RichText.h"
#include "engine/Ui/TextGraphic.h"

namespace Engine {

void TextInputField::SetCharacterLimit(int limit) {
    // A negative limit is stored as 0, meaning no limit. The current text is then filtered again,
    // which may shorten it and raise onValueChanged.
    m_characterLimit = limit < 0 ? 0 : limit;
    Set(m_text, true);
}

void TextInputField::SetContentType(Engine::TextInputField::ContentType type) {
    m_contentType = type;
    Set(m_text, true);
}

void TextInputField::SetTextComponent(Ref<TextLabel> label) {
    m_textComponent = std::move(label);
    UpdateLabel();
}

void TextInputField::SetPlaceholder(Ref<Graphic> placeholder) {
    m_placeholder = std::move(placeholder);
    UpdateLabel();
}

// Drops unwanted characters rather than rejecting the text: as IntegerNumber "1-2a" becomes "12",
// while "-5" keeps its leading minus. DecimalNumber keeps the first '.' or ',' and drops later
// ones, so "3.1.4" becomes "3.14".
std::string TextInputField::Filter(const std::string& text) const {
    std::string out;
    for (char ch : text) {
        // The character functions need a non-negative value, and a signed byte of a multi-byte
        // character would also pass for a control character below.
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 && ch != '\t') continue; // no control characters in a one-line field
        switch (m_contentType) {
        case Engine::TextInputField::ContentType::IntegerNumber:
            if (std::isdigit(c) || (ch == '-' && out.empty())) out.push_back(ch);
            break;
        case Engine::TextInputField::ContentType::DecimalNumber:
            if (std::isdigit(c) || (ch == '-' && out.empty()) || ((ch == '.' || ch == ',') && out.find_first_of(".,") == std::string::npos))
                out.push_back(ch);
            break;
        case Engine::TextInputField::ContentType::Alphanumeric:
            if (std::isalnum(c)) out.push_back(ch);
            break;
        default: out.push_back(ch); break;
        }
    }
    if (m_characterLimit > 0) {
        std::size_t points = 0, i = 0;
        for (; i < out.size(); ++i) {
            // UTF-8 continuation bytes have the form 10xxxxxx, so this counts code points by their
            // first byte. With limit 2, "aéb" is cut at byte 3 and leaves "aé", never half a
            // character.
            if ((static_cast<unsigned char>(out[i]) & 0xC0) != 0x80) {
                if (points == static_cast<std::size_t>(m_characterLimit)) break;
                ++points;
            }
        }
        out.erase(i);
    }
    return out;
}

void TextInputField::Set(std::string text, bool notify) {
    std::string filtered = Filter(text);
    // Compared after filtering, so typing a rejected character raises no event.
    if (filtered == m_text) {
        UpdateLabel();
        return;
    }
    m_text = std::move(filtered);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(m_text);
}

void TextInputField::UpdateLabel() {
    if (TextLabel* label = m_textComponent.Get()) {
        // One star per code point, not per byte: "né" takes three bytes but shows two stars.
        label->SetText(m_contentType == Engine::TextInputField::ContentType::Password
                           ? std::string(RichText::CodePointCount(m_text), '*')
                           : m_text);
    }
    if (Graphic* placeholder = m_placeholder.Get()) placeholder->SetEnabled(m_text.empty());
}

void TextInputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void TextInputField::OnDisable() {
    // Ends a running edit first, so onEndEdit is still raised when the field is disabled.
    if (m_focused) DeactivateInputField();
    Selectable::OnDisable();
}

void TextInputField::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(m_textComponent);
    map.Remap(m_placeholder);
}

void TextInputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    m_focused = true;
}

void TextInputField::DeactivateInputField() {
    if (!m_focused) return;
    // Cleared before the event, so a listener that ends the edit again returns at once. The text
    // is copied so that a listener changing the field does not alter the argument.
    m_focused = false;
    std::string text = m_text;
    onEndEdit.Invoke(text);
}

void TextInputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void TextInputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void TextInputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void TextInputField::OnSubmit(BaseEventData&) {
    if (!m_focused) ActivateInputField();
}

// Backspace applies before the typed text: "abc" with backspace and "d" gives "abd". A read-only
// field skips the change but still handles submit and cancel. Listeners may destroy the field, so
// self is tested after each step that can raise an event.
void TextInputField::Type(const std::string& typed, bool backspace, bool submit, bool cancel) {
    if (!m_focused) return;
    Ref<TextInputField> self(this);
    if (!m_readOnly) {
        std::string text = m_text;
        if (backspace) RichText::PopCodePoint(text);
        text += typed;
        Set(std::move(text), true);
    }
    if (!self) return;
    if (submit) {
        std::string text = m_text;
        onSubmit.Invoke(text);
        if (!self) return;
    }
    if (submit || cancel) {
        DeactivateInputField();
        if (!self) return;
        // Gives up the selection only if this field still holds it, as a listener may have
        // selected something else. Focus is already off, so the resulting deselection does not
        // raise onEndEdit twice.
        if (EventSystem* system = EventSystem::Current())
            if (system->CurrentSelectedGameObject().Get() == &GetGameObject()) system->SetSelectedGameObject({});
    }
}

void TextInputField::OnUpdateSelected(BaseEventData&) {
    if (!m_focused) return;
    const Input& input = Input::Current();
    // Control characters other than tab are left out here; Backspace, Return and Escape are read
    // as keys below.
    std::string typed;
    for (char ch : input.InputString())
        if (static_cast<unsigned char>(ch) >= 0x20 || ch == '\t') typed.push_back(ch);
    bool backspace = input.GetKeyDown(KeyCode::Backspace);
    bool submit = input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::KeypadEnter);
    bool cancel = input.GetKeyDown(KeyCode::Escape);
    if (typed.empty() && !backspace && !submit && !cancel) return;
    Type(typed, backspace, submit, cancel);
}

} // namespace Engine
