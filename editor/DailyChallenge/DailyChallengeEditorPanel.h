#pragma once

#include "editor/DailyChallenge/DailyChallengeEditorView.h"
#include "engine/Scenes/GameObject.h"

namespace Client::LevelEditor {

class EditorDailyChallengeConfigurationService;

namespace DailyChallengeEditorPanel {

inline constexpr const char* OpenCaption = "Daily";
inline constexpr const char* Title = "Daily challenge";
inline constexpr const char* IdLabel = "Challenge id";
inline constexpr const char* CloseCaption = "Close";
inline constexpr const char* AddCaption = "Add level";
inline constexpr const char* LoadCaption = "Load challenge";
inline constexpr const char* SaveCaption = "Save challenge";
inline constexpr const char* DeleteCaption = "Delete challenge";
inline constexpr const char* ResetCaption = "Reset challenge";
inline constexpr const char* RemoveCaption = "Remove";

// The daily-challenge editor: its open button "Daily" over the fractions 0..0.3 of
// `buttonRow` (a toolbar row of the editor's panel); the hidden panel on an overlay canvas of
// its own over the left of the window (the title, "Close", the challenge id, the load, save,
// delete and reset buttons, "Add level" and the scrolled list of level rows, each with its
// number, its level dropdown and "Remove"); its dialogs on an overlay canvas of their own
// above it; on `host` the view, the commands and the dialog views, reading the levels and
// challenges of `levels`.
DailyChallengeEditorView& Build(Engine::GameObject& host, Engine::GameObject& buttonRow,
                                Engine::Ref<EditorDailyChallengeConfigurationService> levels);

} // namespace DailyChallengeEditorPanel

} // namespace Client::LevelEditor
