#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Render/DrawList.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/LabelFont.h"

namespace Engine {

enum class FontStyle : int { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// The common part of the UI's text graphics: a string drawn in its rectangle with a font
// size (canvas units), alignment and optional rich-text markup, wrapped at the rectangle's
// width when WordWrap is on.
class TextGraphic : public Graphic {
public:
    const std::string& GetText() const noexcept { return m_text; }
    virtual void SetText(std::string text) { m_text = std::move(text); }
    float FontSize() const noexcept { return m_fontSize; }
    void SetFontSize(float size) noexcept { m_fontSize = size; }
    TextAnchor Alignment() const noexcept { return m_alignment; }
    void SetAlignment(TextAnchor alignment) noexcept { m_alignment = alignment; }
    bool RichTextEnabled() const noexcept { return m_richText; }
    void SetRichTextEnabled(bool enabled) noexcept { m_richText = enabled; }
    bool WordWrap() const noexcept { return m_wordWrap; }
    void SetWordWrap(bool wrap) noexcept { m_wordWrap = wrap; }
    Engine::FontStyle GetFontStyle() const noexcept { return m_fontStyle; }
    void SetFontStyle(Engine::FontStyle style) noexcept { m_fontStyle = style; }

    // The font whose characters it draws (the headless font unless set).
    const std::shared_ptr<LabelFont>& Font() const noexcept { return m_font; }
    void SetFont(std::shared_ptr<LabelFont> font);
    // The characters of `text` its font lacks, each once.
    std::vector<char32_t> MissingCharacters(std::string_view text) const { return m_font->MissingCharacters(text); }

    // The text as drawn (markup removed when rich text is on).
    std::string ShownText() const;
    float PreferredWidth() const;
    float PreferredHeight() const;

    void Populate(const UiDrawContext& context) const override;

protected:
    TextGraphic(float fontSize, bool richText);
    TextGraphic(const TextGraphic& other) = default;

private:
    std::string m_text;
    std::shared_ptr<LabelFont> m_font;
    float m_fontSize;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    bool m_richText;
    bool m_wordWrap = true;
    Engine::FontStyle m_fontStyle = Engine::FontStyle::Normal;
};

// A plain UI text.
class Text final : public TextGraphic {
public:
    Text() : TextGraphic(14.0f, true) {}
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Text>(*this); }
};

// A rich-text label: the game's labels (texts of buttons, counters, titles).
class TextLabel final : public TextGraphic {
public:
    TextLabel() : TextGraphic(36.0f, true) {}
    std::shared_ptr<Component> Clone() const override { return std::make_shared<TextLabel>(*this); }
};

} // namespace Engine
