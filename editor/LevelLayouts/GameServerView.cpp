/*
 * Drives a panel with two row lists, one built from the local level store and one from a bank
 * listing that arrives asynchronously. Opening builds the local rows; a listing clears the remote
 * rows, sends its request and fills them when the answer comes. The batch upload awaits its rows
 * in turn and ends in the same listing path. Work that outlives a call holds Refs and tests them
 * again after waiting, and m_listing tells whether an answer is still wanted.
 */
#include "editor/LevelLayouts/GameServerView.h"

#include <optional>
#include <utility>

#include "editor/GameServer/LoadLevelsByBankId.h"
#include "editor/Level/EditorLevelConfigurationService.h"
#include "editor/LevelLayouts/LocalLevelView.h"
#include "editor/LevelLayouts/RemoteLevelView.h"
#include "editor/Scene/DialogPanel.h"
#include "editor/Upload/UploadLevelView.h"
#include "engine/Core/Log.h"

namespace Client::LevelEditor {

namespace {

// A row made from `original` at the container's origin, scale 1, shown.
template <typename Row>
Row& NewRow(const Row& original, Engine::RectTransform& container) {
    // The copy takes over the template's state, so position, scale and activity are set
    // explicitly; a template kept inactive still yields a visible row.
    Row& row = Engine::GameObject::Instantiate(original, &container);
    Engine::Transform& transform = row.GetGameObject().GetTransform();
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalScale({1, 1, 1});
    row.GetGameObject().SetActive(true);
    return row;
}

// A row whose transform is not a RectTransform adds nothing to the container's height.
float HeightOf(const Engine::Component& row) {
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&row.GetGameObject().GetTransform());
    return rect ? rect->GetRect().height : 0.0f;
}

// The container as high as `height`, its width kept.
void SetHeight(Engine::RectTransform& container, float height) {
    container.SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
}

template <typename Row>
void DestroyRows(std::vector<Engine::Ref<Row>>& rows) {
    for (const Engine::Ref<Row>& row : rows)
        if (row) {
            row->GetGameObject().SetActive(false); // gone from this frame on, destroyed at its end
            Engine::Destroy(Engine::Ref<Engine::GameObject>(&row->GetGameObject()));
        }
    // The list is emptied at once although the objects live until the frame ends, so a rebuild in
    // the same frame starts with no old rows in it.
    rows.clear();
}

} // namespace

void GameServerView::Awake() {
    m_connections.push_back(OnClick(m_openButton, *this, &GameServerView::Open));
    m_connections.push_back(OnClick(m_closeButton, *this, &GameServerView::Close));
    // The handlers below capture a Ref and test it, so a call that comes after the component is
    // gone does nothing. Forget() lets the click handler return without waiting for the task.
    const Engine::Ref<GameServerView> self(this);
    m_connections.push_back(OnClick(m_loadRemoteButton, [self] {
        if (self) self->LoadRemoteLevels().Forget();
    }));
    m_connections.push_back(OnClick(m_uploadSelectedButton, [self] {
        if (self) self->UploadSelectedLevels().Forget();
    }));
    if (m_selectAllToggle)
        m_connections.push_back(m_selectAllToggle->onValueChanged.Connect([self](bool selected) {
            if (self) self->SelectAll(selected);
        }));
    if (m_searchField)
        m_connections.push_back(m_searchField->onValueChanged.Connect([self](const std::string& text) {
            if (self) self->Search(text);
        }));
}

void GameServerView::OnDestroy() { m_connections.clear(); }

bool GameServerView::IsOpen() const { return m_panel && m_panel->ActiveSelf(); }

void GameServerView::Open() {
    if (m_panel) m_panel->SetActive(true);
    BuildLocalRows();
}

void GameServerView::Close() {
    ++m_listing; // an answer still on its way lists nothing
    DestroyLocalRows();
    DestroyRemoteRows();
    if (m_panel) m_panel->SetActive(false);
}

void GameServerView::BuildLocalRows() {
    DestroyLocalRows();
    if (!m_localLevelTemplate || !m_localContainer) {
        Engine::Log::Error("The level-layout panel misses its local row template or container.");
        return;
    }
    float height = 0;
    if (m_levelConfigurationService) {
        const auto& levels = m_levelConfigurationService->LevelsConfiguration().Levels;
        if (levels)
            for (const std::shared_ptr<Runtime::LevelConfiguration>& level : *levels) {
                if (!level) continue;
                LocalLevelView& row = NewRow(*m_localLevelTemplate, *m_localContainer);
                row.Show(level);
                height += HeightOf(row);
                m_localLevels.emplace_back(&row);
            }
    }
    // The height is the sum over all rows, for example three rows of 40 give 120. Search changes
    // only which rows are active and leaves this height alone.
    SetHeight(*m_localContainer, height);
    // New rows start visible, so a search text still in the field is applied to them again.
    if (m_searchField && !m_searchField->GetText().empty()) Search(m_searchField->GetText());
}

void GameServerView::DestroyLocalRows() {
    DestroyRows(m_localLevels);
    if (m_localContainer) SetHeight(*m_localContainer, 0);
}

void GameServerView::DestroyRemoteRows() {
    DestroyRows(m_remoteLevels);
    if (m_remoteContainer) SetHeight(*m_remoteContainer, 0);
}

Engine::Task<> GameServerView::LoadRemoteLevels() {
    // The number is taken before the bank id is checked, so even a rejected id makes earlier
    // answers stale. With listing 4 waiting, a second click makes m_listing 5, and the answer to 4
    // is dropped when it arrives.
    const std::uint64_t listing = ++m_listing;
    DestroyRemoteRows();
    const std::string bankText = m_bankIdField ? m_bankIdField->GetText() : std::string();
    const std::optional<int> bankId = UploadLevelView::ReadBankId(bankText);
    if (!bankId) {
        Engine::Log::Warning("Bank Id '{}' is not a whole number: no layouts are listed.", bankText);
        return Engine::Task<>::CompletedTask();
    }
    if (!m_loadLevelsByBankId) {
        Engine::Log::Error("The level-layout panel misses its listing command.");
        return Engine::Task<>::CompletedTask();
    }
    LoadLevelsRequest request;
    request.BankId = *bankId;
    return ShowListing(Engine::Ref<GameServerView>(this), listing, m_loadLevelsByBankId->Execute(std::move(request)));
}

// Static, with the view passed as a Ref, because the component can be destroyed while the answer
// is awaited. The view must be tested before m_listing is read through it.
Engine::Task<> GameServerView::ShowListing(Engine::Ref<GameServerView> view, std::uint64_t listing,
                                           Engine::Task<LevelLayoutResponse<LoadLevelsResponse>> sent) {
    const LevelLayoutResponse<LoadLevelsResponse> answer = co_await sent;
    if (!view) co_return;
    if (view->m_listing != listing) {
        Engine::Log::Info("Level layouts: an older listing's answer is dropped.");
        co_return;
    }
    // A failed listing leaves the remote side empty, since LoadRemoteLevels cleared the old rows
    // before sending.
    if (!answer.data) {
        Engine::Log::Warning("Level layouts: the bank was not listed (HTTP {}).", answer.httpStatusCode);
        co_return;
    }
    view->ShowRemoteRows(answer.data->Levels);
}

void GameServerView::ShowRemoteRows(const std::vector<LoadedLevelModel>& levels) {
    DestroyRemoteRows();
    if (!m_remoteLevelTemplate || !m_remoteContainer) {
        Engine::Log::Error("The level-layout panel misses its remote row template or container.");
        return;
    }
    float height = 0;
    for (const LoadedLevelModel& level : levels) {
        RemoteLevelView& row = NewRow(*m_remoteLevelTemplate, *m_remoteContainer);
        row.Show(level);
        height += HeightOf(row);
        m_remoteLevels.emplace_back(&row);
    }
    SetHeight(*m_remoteContainer, height);
}

std::vector<LoadedLevelModel> GameServerView::RemoteLevels() const {
    std::vector<LoadedLevelModel> levels;
    levels.reserve(m_remoteLevels.size());
    for (const Engine::Ref<RemoteLevelView>& row : m_remoteLevels)
        if (row) levels.push_back(row->LevelConfiguration());
    return levels;
}

// The selection is fixed when the batch starts; toggles changed during the uploads do not alter
// it.
Engine::Task<> GameServerView::UploadSelectedLevels() {
    std::vector<Engine::Ref<LocalLevelView>> selected;
    for (const Engine::Ref<LocalLevelView>& row : m_localLevels)
        if (row && row->IsSelected()) selected.push_back(row);
    return UploadOneAfterAnother(Engine::Ref<GameServerView>(this), std::move(selected));
}

Engine::Task<> GameServerView::UploadOneAfterAnother(Engine::Ref<GameServerView> view,
                                                     std::vector<Engine::Ref<LocalLevelView>> rows) {
    // Rows destroyed while an earlier upload was awaited are skipped and do not end the batch.
    // With no row selected the loop does nothing and the listing follows directly.
    for (const Engine::Ref<LocalLevelView>& row : rows) {
        if (!row) continue;
        if (!co_await row->UploadLevel(false)) co_return;
    }
    if (view && view->IsOpen()) co_await view->LoadRemoteLevels(); // a closed panel lists nothing
}

void GameServerView::SelectAll(bool selected) {
    // The active flag is the one Search sets, so selecting all during a search picks just the
    // matching rows and clears the rest.
    for (const Engine::Ref<LocalLevelView>& row : m_localLevels)
        if (row) row->SetIsSelected(selected && row->GetGameObject().ActiveSelf());
}

void GameServerView::Search(const std::string& text) {
    for (const Engine::Ref<LocalLevelView>& row : m_localLevels) {
        if (!row) continue;
        // The match is made against the row's label text. Searching "12" keeps "12", "112" and
        // "120"; a row without a label counts as an empty name and shows only while the search is
        // empty.
        const std::string name = row->m_loadLevelPanelText ? row->m_loadLevelPanelText->GetText() : std::string();
        row->GetGameObject().SetActive(text.empty() || name.find(text) != std::string::npos);
    }
}

} // namespace Client::LevelEditor
