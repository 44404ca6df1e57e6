#pragma once

#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/Shared/Play/PlayLevelChecks.h"

// The two popups a Play may show instead of the level, drawn on the caller's canvas: each a
// dimmed screen that presses go through, a panel with its message and one button, hidden until
// shown, with its appear and reset fades. Load-more-chapters ("Restart") runs
// `RestartApplicationBehaviorTree`; new-levels-coming-soon ("OK") runs `CloseNewLevelsPopup`.
namespace Client::Runtime::PlayPopups {

inline constexpr const char* LoadMoreChaptersPopupName = "LoadMoreChaptersPopup";
inline constexpr const char* NewLevelsComingSoonPopupName = "NewLevelsComingSoonPopup";
inline constexpr const char* LoadMoreChaptersText = "Load more chapters to play on";
inline constexpr const char* NewLevelsComingSoonText = "New levels coming soon!";

PlayLevelChecks::Popups Add(Engine::Transform& canvas);

} // namespace Client::Runtime::PlayPopups
