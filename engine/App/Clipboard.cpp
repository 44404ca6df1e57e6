/*
 * Sends text to the backend when one is set, otherwise to its own string.
 */
#include "engine/App/Clipboard.h"

namespace Engine {

void Clipboard::SetText(const std::string& text) {
    if (m_backend) m_backend->SetText(text);
    else m_text = text;
}

std::string Clipboard::Text() const { return m_backend ? m_backend->Text() : m_text; }

} // namespace Engine
