/*
 * Measures and draws a string through ShownText, so markup that is stripped counts neither in the
 * preferred size nor in the drawn text.
 */
#include "engine/Ui/TextGraphic.h"

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/RichText.h"

namespace Engine {

namespace {
// Created on first use and then shared by the text graphics that have no font of their own.
const std::shared_ptr<LabelFont>& HeadlessFont() {
    static const std::shared_ptr<LabelFont> font = FixedSetFont::Headless();
    return font;
}
} // namespace

TextGraphic::TextGraphic(float fontSize, bool richText) : m_font(HeadlessFont()), m_fontSize(fontSize), m_richText(richText) {
    SetRaycastTarget(true);
}

// A null font selects the headless one, which keeps m_font non-null for MissingCharacters to
// dereference.
void TextGraphic::SetFont(std::shared_ptr<LabelFont> font) { m_font = font ? std::move(font) : HeadlessFont(); }

std::string TextGraphic::ShownText() const { return m_richText ? RichText::Strip(m_text) : m_text; }

float TextGraphic::PreferredWidth() const { return TextMetrics::Size(ShownText(), m_fontSize).x; }

float TextGraphic::PreferredHeight() const { return TextMetrics::Size(ShownText(), m_fontSize).y; }

void TextGraphic::Populate(const UiDrawContext& context) const {
    const auto* rect = dynamic_cast<const RectTransform*>(&GetTransform());
    if (!rect) return;
    std::string shown = ShownText();
    if (shown.empty()) return;
    context.Text(rect->GetRect(), std::move(shown), m_fontSize, GetColor(), m_alignment);
}

} // namespace Engine
