/*
 * Runs one upload from the click to the message about its result. Upload checks its references,
 * parses the bank id, builds the layout and hands the request to the command, then returns without
 * waiting. AwaitAnswer picks the answer up later and shows it through ShowPanel, the same way a
 * refused cell is reported. Closing the panel gives the board its input back.
 */
#include "editor/Upload/UploadLevelView.h"

#include <charconv>
#include <utility>

#include <fmt/format.h>

#include "editor/Cell/CellInputHandler.h"
#include "editor/Cell/EditorGameFieldView.h"
#include "editor/GameServer/UploadLevelToGameServerCommand.h"
#include "editor/Level/EditorLevelView.h"
#include "editor/REST/LevelUploadExtensions.h"
#include "editor/Scene/DialogPanel.h"
#include "editor/Upload/EditorLevelLayout.h"
#include "engine/Core/Log.h"

namespace Client::LevelEditor {

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

} // namespace

void UploadLevelView::Awake() {
    m_uploadClicked = OnClick(m_uploadButton, *this, &UploadLevelView::Upload);
    // Without a panel at this point its OK button stays unconnected, as nothing connects it later.
    if (m_successPanel) m_okClicked = OnClick(m_successPanel->m_confirmButton, *this, &UploadLevelView::HideSuccessPanel);
}

void UploadLevelView::OnDestroy() {
    m_uploadClicked.Disconnect();
    m_okClicked.Disconnect();
}

std::optional<int> UploadLevelView::ReadBankId(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // std::from_chars takes a leading minus but no plus, so the plus is removed by hand: " +12 "
    // becomes "12" and gives 12. A minus right after it would then parse, hence the extra test.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt; // "+-1"
    }
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The stop position must be the end of the text, or "12a" would be read as 12. A number too
    // large for int arrives here as an error.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::string UploadLevelView::AnswerText(const std::string& id, const LevelLayoutResponse<UploadLevelResponse>& answer) {
    if (answer.data) return fmt::format("Level '{}' upload successfully!", id);
    std::string reason;
    if (answer.errorData)
        if (std::optional<std::string> errors = answer.errorData->GetMetaErrors()) reason = std::move(*errors);
    // Covers a missing errorData as well as one without messages: status 503 gives "HTTP 503", a
    // status of 0 "no connection".
    if (reason.empty())
        reason = answer.httpStatusCode > 0 ? fmt::format("HTTP {}", answer.httpStatusCode) : std::string("no connection");
    return fmt::format("Level '{}' upload failed: {}", id, reason);
}

void UploadLevelView::Upload() {
    if (!m_editorLevelView || !m_gameFieldView || !m_uploadCommand) {
        Engine::Log::Error("The upload button misses its level view, board or upload command.");
        return;
    }
    // A missing input field reads as empty text, which ReadBankId refuses, so nothing is sent.
    const std::string bankText = m_bankIdField ? m_bankIdField->GetText() : std::string();
    const std::optional<int> bankId = ReadBankId(bankText);
    if (!bankId) {
        Engine::Log::Warning("Bank Id '{}' is not a whole number: nothing is uploaded.", bankText);
        return;
    }
    const std::string id = m_editorLevelView->Id;
    EditorLevelLayoutResult built = BuildEditorLevelLayout(*m_editorLevelView, *m_gameFieldView);
    if (!built.Layout) {
        Engine::Log::Error("Level '{}' was not uploaded: {}", id, built.Reason);
        ShowPanel(fmt::format("Level '{}' upload failed: {}", id, built.Reason));
        return;
    }
    UploadLevelRequest request;
    request.Name = built.Layout->Id.value_or(std::string());
    request.BankId = *bankId;
    // Name and hash must be taken before the next line moves the layout out.
    request.ContentHash = LevelUploadExtensions::GetHashString(*built.Layout);
    request.Data = std::move(*built.Layout);
    request.IsValid = true;
    AwaitAnswer(Engine::Ref<UploadLevelView>(this), id, m_uploadCommand->Execute(std::move(request))).Forget();
}

Engine::Task<> UploadLevelView::AwaitAnswer(Engine::Ref<UploadLevelView> view, std::string id,
                                            Engine::Task<LevelLayoutResponse<UploadLevelResponse>> sent) {
    // The view can be destroyed during this wait. The function is static and takes its arguments
    // by value, so id and the reference outlive it, and the reference is tested before use.
    const LevelLayoutResponse<UploadLevelResponse> answer = co_await sent;
    if (view) view->ShowPanel(AnswerText(id, answer));
}

void UploadLevelView::ShowPanel(std::string text) {
    if (m_successPanel) OpenDialog(*m_successPanel, std::move(text));
}

void UploadLevelView::HideSuccessPanel() {
    if (m_successPanel) m_successPanel->Hide();
    CellInputHandler::SetAllowRaycast(true);
}

} // namespace Client::LevelEditor
