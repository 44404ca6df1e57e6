/*
 * Switches a target's object on with its count, or off again; the show command checks its
 * references in Awake, so its Execute uses them unchecked.
 */
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverTargetView.h"

#include <string>

#include "engine/Core/Errors.h"

namespace Client::Runtime {

void ShowGameOverTargetViewCommand::Awake() {
    if (!m_content) throw Engine::ArgumentNullError("ShowGameOverTargetViewCommand m_content is not set.");
    if (!m_text) throw Engine::ArgumentNullError("ShowGameOverTargetViewCommand m_text is not set.");
}

void ShowGameOverTargetViewCommand::Execute(int count) {
    m_content->SetActive(true);
    m_text->SetText(std::to_string(count));
}

// This command has no Awake check, so an unset object is skipped here.
void HideGameOverTargetViewCommand::Execute() {
    if (m_content) m_content->SetActive(false);
}

} // namespace Client::Runtime
