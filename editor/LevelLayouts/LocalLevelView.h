#pragma once

#include <memory>
#include <string>

#include "editor/GameServer/LevelLayoutService.h"
#include "editor/REST/UploadLevelResponse.h"
#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Tasks/Task.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/TextGraphic.h"
#include "engine/Ui/TextInputField.h"
#include "engine/Ui/Toggle.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"

namespace Client::LevelEditor {

class GameServerView;
class PatchLevelOnGameServerCommand;
class UploadLevelToGameServerCommand;

// One journey level of the level-layout panel: its selection toggle, its Id, the status of
// its last answer, and its upload (a new layout) and replace (the listed layout of the same
// name) buttons. Both send the level as stored to the bank typed in the bank-id input.
// - A bank id that is not a whole number sends nothing and leaves the status as it was.
// - The answer is shown on the status text (LevelLayoutStatus); with data and needToRefresh
//   the panel lists the bank again.
class LocalLevelView final : public Engine::Behaviour {
public:
    static constexpr const char* UploadedText = "Uploaded";
    static constexpr const char* PatchedText = "Patched";

    Engine::Ref<Engine::Toggle> m_selectToggle;
    Engine::Ref<Engine::TextLabel> m_loadLevelPanelText;
    Engine::Ref<Engine::TextLabel> m_statusText;
    Engine::Ref<Engine::Button> m_uploadButton;
    Engine::Ref<Engine::Button> m_patchButton;
    Engine::Ref<UploadLevelToGameServerCommand> m_uploadCommand;
    Engine::Ref<PatchLevelOnGameServerCommand> m_patchCommand;
    Engine::Ref<Engine::TextInputField> m_bankIdField;
    Engine::Ref<GameServerView> m_gameServerView;

    bool IsSelected() const;
    void SetIsSelected(bool selected);
    const std::shared_ptr<Runtime::LevelConfiguration>& Configuration() const noexcept { return m_configuration; }
    // Keeps the level and shows its Id.
    void Show(std::shared_ptr<Runtime::LevelConfiguration> level);

    // Each sends at once and ends when the answer is shown (at once when nothing was sent);
    // its value tells whether a request went out.
    Engine::Task<bool> UploadLevel(bool needToRefresh);
    Engine::Task<bool> PatchLevel(bool needToRefresh);

    std::string StatusText() const;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LocalLevelView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A copy starts unconnected.
    struct Connections {
        Engine::Connection upload;
        Engine::Connection patch;
        Connections() = default;
        Connections(const Connections&) noexcept {}
        Connections& operator=(const Connections&) noexcept { return *this; }
    };

    Engine::Task<bool> Send(bool patch, bool needToRefresh);
    static Engine::Task<bool> AwaitAnswer(Engine::Ref<LocalLevelView> row, std::string name, std::string successText,
                                          bool needToRefresh, Engine::Task<LevelLayoutResponse<UploadLevelResponse>> sent);
    void ShowStatus(const std::string& text, Engine::Color colour);

    std::shared_ptr<Runtime::LevelConfiguration> m_configuration;
    Connections m_connections;
};

} // namespace Client::LevelEditor
