/*
 * Assembles the upload controls and wires them to the component that acts on them. The toolbar
 * receives the label, input and button, the dialogs canvas the message panel, and the host two
 * components: the command that sends and the view that reacts to clicks. The view ends up with
 * references to the input, button, panel and command, plus the level and board passed in.
 */
#include "editor/Upload/UploadLevelPanel.h"

#include <memory>
#include <optional>
#include <utility>

#include "editor/Cell/EditorGameFieldView.h"
#include "editor/GameServer/UploadLevelToGameServerCommand.h"
#include "editor/Level/EditorLevelView.h"
#include "editor/Scene/DialogPanel.h"
#include "editor/Scene/PanelLook.h"
#include "packages/debugmenu/Core/Presenters/Templates/UiParts.h"

namespace Client::LevelEditor::UploadLevelPanel {

namespace UiParts = Velostra::DebugMenu::UiParts;
using SolVendar::GameServer::GameServerConfig;

UploadLevelView& Build(Engine::GameObject& host, Engine::GameObject& toolbar, Engine::Transform& dialogs,
                       Engine::Ref<EditorLevelView> level, Engine::Ref<EditorGameFieldView> board) {
    UiParts::Label("BankIdLabel", toolbar.GetTransform(), BankIdLabel, PanelLook::FontSize, {0, 0}, {0.3f, 1});
    // The row's width is split at 0.3 and 0.62, so moving one bound means moving its neighbour
    // too.
    Engine::GameObject& slot =
        UiParts::Rect("BankId", toolbar.GetTransform(), {0.3f, 0}, {0.62f, 1}, {0, 0}, {0, 0}).GetGameObject();
    Engine::TextInputField& bankId = PanelLook::Input(slot);
    Engine::Button& upload = DialogLook::ToolbarButton(toolbar, UploadCaption, 0.62f, 1);
    DialogPanel& panel = DialogLook::Panel(dialogs, "UploadLevelPanel", DialogLook::Ok);

    auto& command = host.AddComponent<UploadLevelToGameServerCommand>();
    // A configuration that does not load becomes a null pointer for the service; the controls are
    // built either way.
    std::optional<GameServerConfig> config = GameServerConfig::LoadDefault();
    command.Service = LevelLayoutService::FromStart(
        config ? std::make_shared<const GameServerConfig>(std::move(*config)) : nullptr);

    auto& view = host.AddComponent<UploadLevelView>();
    view.m_uploadButton = upload;
    view.m_bankIdField = bankId;
    view.m_successPanel = panel;
    view.m_editorLevelView = std::move(level);
    view.m_gameFieldView = std::move(board);
    view.m_uploadCommand = command;
    return view;
}

} // namespace Client::LevelEditor::UploadLevelPanel
