#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/GameServer/LevelLayoutService.h"
#include "editor/REST/UploadLevelResponse.h"
#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/TextInputField.h"

namespace Client::LevelEditor {

class DialogPanel;
class EditorGameFieldView;
class EditorLevelView;
class UploadLevelToGameServerCommand;

// The upload button: sends the board and the settings as they stand as one new layout of the
// bank typed beside the button, unchecked and unsaved.
// - A bank id that is not a whole number sends nothing and shows nothing (a warning is logged).
// - A cell the cell-string writer refuses sends nothing; the panel names it.
// - Once answered, the panel shows "Level '<id>' upload successfully!" when the answer carries
//   data, else "Level '<id>' upload failed: " and the service's errors, "HTTP <code>" or "no
//   connection". Board input is off while the panel is open; its OK hides it and turns it on.
// <id> is the level's Id when the upload was pressed.
class UploadLevelView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> m_uploadButton;
    Engine::Ref<Engine::TextInputField> m_bankIdField;
    Engine::Ref<DialogPanel> m_successPanel;
    Engine::Ref<EditorLevelView> m_editorLevelView;
    Engine::Ref<EditorGameFieldView> m_gameFieldView;
    Engine::Ref<UploadLevelToGameServerCommand> m_uploadCommand;

    void Upload();
    void HideSuccessPanel();

    // A decimal whole number with an optional sign and blanks around it; none for anything
    // else, empty text and numbers out of int's range included.
    static std::optional<int> ReadBankId(std::string_view text);
    // What the panel says of an answer to the upload of `id`.
    static std::string AnswerText(const std::string& id, const LevelLayoutResponse<UploadLevelResponse>& answer);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Shows the answer once it comes, unless the view is gone by then.
    static Engine::Task<> AwaitAnswer(Engine::Ref<UploadLevelView> view, std::string id,
                                      Engine::Task<LevelLayoutResponse<UploadLevelResponse>> sent);
    void ShowPanel(std::string text);

    Engine::Connection m_uploadClicked;
    Engine::Connection m_okClicked;
};

} // namespace Client::LevelEditor
