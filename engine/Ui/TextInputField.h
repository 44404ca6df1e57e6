#pragma once

#include <string>

#include "engine/Ui/Selectable.h"
#include "engine/Ui/UiEvent.h"

namespace Engine {

class Graphic;
class TextLabel;

// A one-line editable text with a placeholder shown while it is empty.
// - Writing the text (SetText, or typing) raises onValueChanged when the text changed;
//   SetTextWithoutNotify stays silent. The text is cut to CharacterLimit code points (0: no
//   limit) and, for the number and alphanumeric content types, stripped of other characters.
// - Selecting the field (a click) starts editing: typed text is appended, Backspace removes
//   the last character. Return or Enter submits (onSubmit) and ends the edit; Escape or the
//   loss of the selection ends it too. Every end of an edit raises onEndEdit with the text.
class TextInputField final : public Selectable,
                             public IPointerClickHandler,
                             public IUpdateSelectedHandler,
                             public ISubmitHandler {
public:
    enum class ContentType : int { Standard = 0, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4, Password = 7 };

    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;
    UiEvent<std::string> onSubmit;

    const std::string& GetText() const noexcept { return m_text; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    int CharacterLimit() const noexcept { return m_characterLimit; }
    void SetCharacterLimit(int limit);
    Engine::TextInputField::ContentType GetContentType() const noexcept { return m_contentType; }
    void SetContentType(Engine::TextInputField::ContentType type);
    bool ReadOnly() const noexcept { return m_readOnly; }
    void SetReadOnly(bool readOnly) noexcept { m_readOnly = readOnly; }

    // The label that shows the text, and the graphic shown while the text is empty.
    const Ref<TextLabel>& TextComponent() const noexcept { return m_textComponent; }
    void SetTextComponent(Ref<TextLabel> label);
    const Ref<Graphic>& Placeholder() const noexcept { return m_placeholder; }
    void SetPlaceholder(Ref<Graphic> placeholder);

    bool IsFocused() const noexcept { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    // Applies typed text and keys as if typed while focused (what OnUpdateSelected does with
    // the frame's input).
    void Type(const std::string& typed, bool backspace = false, bool submit = false, bool cancel = false);

    std::shared_ptr<Component> Clone() const override { return std::make_shared<TextInputField>(*this); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

private:
    void Set(std::string text, bool notify);
    std::string Filter(const std::string& text) const;
    void UpdateLabel();

    std::string m_text;
    int m_characterLimit = 0;
    Engine::TextInputField::ContentType m_contentType = Engine::TextInputField::ContentType::Standard;
    bool m_readOnly = false;
    bool m_focused = false;
    Ref<TextLabel> m_textComponent;
    Ref<Graphic> m_placeholder;
};

} // namespace Engine
