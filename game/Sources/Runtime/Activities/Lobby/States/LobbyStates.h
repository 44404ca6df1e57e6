#pragma once

#include "engine/Core/Enum.h"
#include "game/Sources/Runtime/Activities/GameField/States/ValueState.h"

namespace Client::Runtime {

// The lobby's tabs.
HEX_ENUM(LobbyNavigation, int, (Home, 0), (Shop, 1), (Leaderboard, 2));

// The lobby states kept for the whole run, as plain holders.
// The current chapter's progress, 0 to 1.
class ChapterProgressState final : public ValueState<float> {};
// The selected lobby tab.
class SelectedLobbyNavigationState final : public ValueState<LobbyNavigation> {};
// Lobby entries in this run.
class NumOfLobbyVisitsState final : public ValueState<int> {};

} // namespace Client::Runtime
