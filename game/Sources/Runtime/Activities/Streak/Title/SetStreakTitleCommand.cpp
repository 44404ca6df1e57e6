/*
 * Splits a title at its spaces and writes the pieces to the title labels and their background
 * copies. For a title of one part it returns before the bottom text is written, so those labels
 * keep their old text while hidden.
 */
#include "game/Sources/Runtime/Activities/Streak/Title/SetStreakTitleCommand.h"

#include "engine/Scenes/GameObject.h"

namespace Client::Runtime {

// The result has at least one part, even for empty text, which lets Execute read the first part
// unchecked.
std::vector<std::string> SetStreakTitleCommand::SplitAtSpaces(const std::string& text) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type space = text.find(' ', start);
        if (space == std::string::npos) {
            // A trailing space leaves an empty last part, so "Win " counts as two lines with a
            // blank second one.
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, space - start));
        start = space + 1;
    }
}

void SetStreakTitleCommand::Execute(std::string title) {
    const std::vector<std::string> parts = SplitAtSpaces(title);
    const bool twoLines = parts.size() >= 2;
    for (const Engine::Ref<Engine::TextLabel>* bottom : {&m_titleBottom, &m_titleBottomBg})
        if (*bottom) (*bottom)->GetGameObject().SetActive(twoLines);
    for (const Engine::Ref<Engine::TextLabel>* top : {&m_title, &m_titleBg})
        if (*top) (*top)->SetText(parts[0]);
    if (!twoLines) return;
    for (const Engine::Ref<Engine::TextLabel>* bottom : {&m_titleBottom, &m_titleBottomBg})
        if (*bottom) (*bottom)->SetText(parts[1]);
}

} // namespace Client::Runtime
