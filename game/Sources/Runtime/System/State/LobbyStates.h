#pragma once

#include "engine/Core/Enum.h"
#include "engine/Core/Event.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"
#include "packages/behaviortree/Core/State/Property/BaseStateProperty.h"

namespace Client::Runtime {

// The lobby's tabs.
HEX_ENUM(LobbyNavigation, int, (Home, 0), (Shop, 1), (Leaderboard, 2));

// The current chapter's progress, 0 to 1, for the whole run; Changed on every write.
class ChapterProgressState final : public ChangedValueState<float> {};

// The selected lobby tab, for the whole run (Home at start); Changed with the new tab only
// when a write changes it.
class SelectedLobbyNavigationState final : public BehaviorTree::BaseStateProperty<LobbyNavigation> {
public:
    LobbyNavigation Value() const override { return m_value; }
    void SetValue(LobbyNavigation value) override {
        if (value == m_value) return;
        m_value = value;
        Changed.Invoke(value);
    }

    Engine::Event<LobbyNavigation> Changed;

private:
    LobbyNavigation m_value = LobbyNavigation::Home;
};

// Whether the lobby's swipe detector runs (false at creation); Changed at every write. One for
// the run (the shared states), so a popup over the lobby can switch it.
class SwipeDetectionState final : public ChangedValueState<bool> {};

// Lobby entries in this run.
class NumOfLobbyVisitsState final : public ValueState<int> {};

// Per lobby entry (LobbyInstaller): whether the navigation's effects are to run; Changed on
// every write.
class ShowLobbyNavigationEffectsState final : public ChangedValueState<bool> {};

// Per lobby entry (LobbyInstaller): the navigation refuses tab switches while true; a fresh
// lobby starts blocked until its entry sequence ends.
class LobbyNavigationBlockState final : public ValueState<bool> {
public:
    LobbyNavigationBlockState() : ValueState<bool>(true) {}
};

} // namespace Client::Runtime
