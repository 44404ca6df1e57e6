#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/GameServer/LevelLayoutService.h"
#include "editor/REST/LoadLevelsResponse.h"
#include "editor/REST/LoadedLevelModel.h"
#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Tasks/Task.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextInputField.h"
#include "engine/Ui/Toggle.h"

namespace Client::LevelEditor {

class EditorLevelConfigurationService;
class LoadLevelsByBankId;
class LocalLevelView;
class RemoteLevelView;

// The level-layout panel: the journey levels (local rows) beside the layouts of a bank on the
// level-layout service (remote rows).
// - Open shows the panel and builds one local row per journey level, in store order; rows of
//   an earlier opening are destroyed first, so a level is never listed (or batch-sent) twice.
// - Close destroys both sets of rows and hides the panel.
// - Listing empties the remote rows, reads the bank-id input as a whole number (anything
//   else sends nothing) and shows the bank's layouts in the service's order. An answer is
//   shown only when no later listing started (nor the panel closed) meanwhile.
// - The batch uploads the selected rows one after another, each after the previous answer,
//   then lists once (unless the panel was closed meanwhile); a row that sends nothing (a bad
//   bank id) stops it before the listing.
// - Select-all sets every visible row's toggle, clears the hidden ones'; the search shows the
//   local rows whose Id contains the text (ordinal, case-sensitive). Remote rows stay.
// Container heights are the sums of their rows' heights. Board input is left alone.
class GameServerView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> m_openButton;
    Engine::Ref<Engine::Button> m_closeButton;
    Engine::Ref<Engine::Button> m_loadRemoteButton;
    Engine::Ref<Engine::Button> m_uploadSelectedButton;
    Engine::Ref<Engine::GameObject> m_panel;
    Engine::Ref<EditorLevelConfigurationService> m_levelConfigurationService;
    Engine::Ref<LocalLevelView> m_localLevelTemplate;
    Engine::Ref<RemoteLevelView> m_remoteLevelTemplate;
    Engine::Ref<Engine::RectTransform> m_localContainer;
    Engine::Ref<Engine::RectTransform> m_remoteContainer;
    Engine::Ref<Engine::TextInputField> m_bankIdField;
    Engine::Ref<LoadLevelsByBankId> m_loadLevelsByBankId;
    Engine::Ref<Engine::Toggle> m_selectAllToggle;
    Engine::Ref<Engine::TextInputField> m_searchField;

    void Open();
    void Close();
    bool IsOpen() const;
    // Each ends when its answers are shown (at once when nothing was sent).
    Engine::Task<> LoadRemoteLevels();
    Engine::Task<> UploadSelectedLevels();
    void SelectAll(bool selected);
    void Search(const std::string& text);

    const std::vector<Engine::Ref<LocalLevelView>>& LocalLevelViews() const noexcept { return m_localLevels; }
    const std::vector<Engine::Ref<RemoteLevelView>>& RemoteLevelViews() const noexcept { return m_remoteLevels; }
    // The listed layouts, for the replace command.
    std::vector<LoadedLevelModel> RemoteLevels() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Engine::Task<> ShowListing(Engine::Ref<GameServerView> view, std::uint64_t listing,
                                      Engine::Task<LevelLayoutResponse<LoadLevelsResponse>> sent);
    void ShowRemoteRows(const std::vector<LoadedLevelModel>& levels);
    static Engine::Task<> UploadOneAfterAnother(Engine::Ref<GameServerView> view,
                                                std::vector<Engine::Ref<LocalLevelView>> rows);
    void BuildLocalRows();
    void DestroyLocalRows();
    void DestroyRemoteRows();

    std::vector<Engine::Ref<LocalLevelView>> m_localLevels;
    std::vector<Engine::Ref<RemoteLevelView>> m_remoteLevels;
    std::uint64_t m_listing = 0; // the latest listing (or close); older answers are dropped
    std::vector<Engine::Connection> m_connections;
};

} // namespace Client::LevelEditor
