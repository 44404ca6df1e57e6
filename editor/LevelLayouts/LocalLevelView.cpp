/*
 * Runs one local row: a click or a direct call starts an upload or a replace, and both take one
 * path that checks the command and the bank id, builds the request and hands it to the command. A
 * coroutine then waits for the answer, writes the status and, if asked to, has the panel list the
 * bank again. Awake connects the buttons referred to at that time, so a copied row needs its
 * references remapped first.
 */
#include "editor/LevelLayouts/LocalLevelView.h"

#include <optional>
#include <utility>

#include "editor/GameServer/PatchLevelOnGameServerCommand.h"
#include "editor/GameServer/UploadLevelToGameServerCommand.h"
#include "editor/LevelLayouts/GameServerView.h"
#include "editor/LevelLayouts/LevelLayoutStatus.h"
#include "editor/REST/LevelUploadExtensions.h"
#include "editor/Scene/DialogPanel.h"
#include "editor/Upload/UploadLevelView.h"
#include "engine/Core/Log.h"

namespace Client::LevelEditor {

void LocalLevelView::Awake() {
    // The handlers hold a checked Ref instead of `this`, so a click that comes after the row is
    // gone does nothing.
    const Engine::Ref<LocalLevelView> self(this);
    m_connections.upload = OnClick(m_uploadButton, [self] {
        if (self) self->UploadLevel(true).Forget();
    });
    m_connections.patch = OnClick(m_patchButton, [self] {
        if (self) self->PatchLevel(true).Forget();
    });
}

void LocalLevelView::OnDestroy() {
    m_connections.upload.Disconnect();
    m_connections.patch.Disconnect();
}

// A reference left out here would make a copied row go on using the template's part, for example
// writing its status to the hidden label.
void LocalLevelView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_selectToggle);
    map.Remap(m_loadLevelPanelText);
    map.Remap(m_statusText);
    map.Remap(m_uploadButton);
    map.Remap(m_patchButton);
    map.Remap(m_uploadCommand);
    map.Remap(m_patchCommand);
    map.Remap(m_bankIdField);
    map.Remap(m_gameServerView);
}

bool LocalLevelView::IsSelected() const { return m_selectToggle && m_selectToggle->IsOn(); }

void LocalLevelView::SetIsSelected(bool selected) {
    if (m_selectToggle) m_selectToggle->SetIsOn(selected);
}

void LocalLevelView::Show(std::shared_ptr<Runtime::LevelConfiguration> level) {
    m_configuration = std::move(level);
    if (m_loadLevelPanelText)
        m_loadLevelPanelText->SetText(m_configuration ? m_configuration->Id().value_or(std::string()) : std::string());
}

std::string LocalLevelView::StatusText() const { return m_statusText ? m_statusText->GetText() : std::string(); }

Engine::Task<bool> LocalLevelView::UploadLevel(bool needToRefresh) { return Send(false, needToRefresh); }

Engine::Task<bool> LocalLevelView::PatchLevel(bool needToRefresh) { return Send(true, needToRefresh); }

Engine::Task<bool> LocalLevelView::Send(bool patch, bool needToRefresh) {
    // Only the command about to be used has to be there: a row without a replace command can still
    // upload.
    if (!m_configuration || (patch ? !m_patchCommand : !m_uploadCommand)) {
        Engine::Log::Error("A level-layout row misses its level or its {} command.", patch ? "replace" : "upload");
        return Engine::Task<bool>::FromResult(false);
    }
    const std::string bankText = m_bankIdField ? m_bankIdField->GetText() : std::string();
    const std::optional<int> bankId = UploadLevelView::ReadBankId(bankText);
    if (!bankId) {
        Engine::Log::Warning("Bank Id '{}' is not a whole number: nothing is sent.", bankText);
        return Engine::Task<bool>::FromResult(false);
    }
    Runtime::LevelLayoutConfig layout = PrepareLevelLayoutConfig(*m_configuration);
    UploadLevelRequest request;
    request.Name = layout.Id.value_or(std::string());
    request.BankId = *bankId;
    // Taken from the prepared layout, whose BankId is 0, so the hash does not depend on the bank
    // typed. It has to be taken before the layout is moved into Data.
    request.ContentHash = LevelUploadExtensions::GetHashString(layout);
    request.Data = std::move(layout);
    request.IsValid = true;
    // Copied before the request is moved into the command, since the status text may need the name
    // later.
    std::string name = request.Name;
    auto sent = patch ? m_patchCommand->Execute(std::move(request)) : m_uploadCommand->Execute(std::move(request));
    return AwaitAnswer(Engine::Ref<LocalLevelView>(this), std::move(name), patch ? PatchedText : UploadedText,
                       needToRefresh, std::move(sent));
}

// Static, with its parameters by value: the coroutine keeps them across the wait, where references
// to the caller's locals would dangle.
Engine::Task<bool> LocalLevelView::AwaitAnswer(Engine::Ref<LocalLevelView> row, std::string name, std::string successText,
                                               bool needToRefresh,
                                               Engine::Task<LevelLayoutResponse<UploadLevelResponse>> sent) {
    const LevelLayoutResponse<UploadLevelResponse> answer = co_await sent;
    // The row may be destroyed during the wait. The request did go out, so the value is still
    // true.
    if (!row) co_return true;
    const LevelLayoutStatus status = LevelLayoutStatus::Of(answer, successText, name);
    row->ShowStatus(status.Text, status.Colour());
    // The task then ends only after the listing. The row is not touched after this second wait and
    // needs no further check.
    if (!status.Failed && needToRefresh && row->m_gameServerView) co_await row->m_gameServerView->LoadRemoteLevels();
    co_return true;
}

void LocalLevelView::ShowStatus(const std::string& text, Engine::Color colour) {
    if (!m_statusText) return;
    m_statusText->SetText(text);
    m_statusText->SetColor(colour);
}

} // namespace Client::LevelEditor
