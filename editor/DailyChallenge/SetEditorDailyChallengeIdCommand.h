#pragma once

#include <string>

#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Ui/TextInputField.h"

namespace Client::LevelEditor {

class DailyChallengeEditorView;

// On every change of the id field, the view's Id := the field's text.
class SetEditorDailyChallengeIdCommand final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextInputField> m_idField;
    Engine::Ref<DailyChallengeEditorView> m_dailyChallengeEditorView;

    void SetLevelId(const std::string& text);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Connection m_changes;
};

} // namespace Client::LevelEditor
