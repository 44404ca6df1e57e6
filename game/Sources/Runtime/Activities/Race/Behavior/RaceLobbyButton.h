#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Math/Color.h"
#include "engine/Math/Vector2.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Transform.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceLobbyButtonBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceLobbyLevelUpBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/View/RaceLobbyButtonView.h"
#include "game/Sources/Runtime/System/Interfaces/IRaceLobbyLevelUpBehaviorTree.h"

// The lobby's race button, built into the lobby's feature column.
namespace Client::Runtime::RaceLobbyButton {

inline constexpr const char* Text = "Race";
inline constexpr const char* StartEventText = "Join!";
inline constexpr const char* ClaimText = "Claim!";
inline constexpr const char* EndedText = "Ended";
// Its size in the lobby's column, in canvas units.
inline constexpr Engine::Vector2 Size{200, 120};
inline constexpr int Medals = 5; // one per racer's place
// The medals by place: gold, silver, bronze, then steel.
inline constexpr std::array<Engine::Color, Medals> MedalColours{{{1.0f, 0.82f, 0.25f, 1},
                                                                 {0.82f, 0.84f, 0.90f, 1},
                                                                 {0.85f, 0.55f, 0.30f, 1},
                                                                 {0.45f, 0.60f, 0.80f, 1},
                                                                 {0.45f, 0.60f, 0.80f, 1}}};
// The chests by place 1 to 3: their lock bands take the medal's colour.
inline constexpr int Chests = 3;

struct Parts {
    Engine::GameObject* button = nullptr; // the view's object, shown and hidden by the tree
    Engine::Button* press = nullptr;      // what the lobby wires its opener to
    Engine::Ref<RaceLobbyButtonView> view;
    Engine::Ref<RaceLobbyButtonBehaviorTree> tree;
    Engine::Ref<RaceLobbyLevelUpBehaviorTree> levelUp;
    // The level-up as the lobby's entry runs it (nothing once the button is gone).
    std::shared_ptr<IRaceLobbyLevelUpBehaviorTree> entryLevelUp;
};

// The button `name` at `anchor` of `parent`, `size` large: the title "Race" with the racer
// icon (or the result chest) at its left and the medal at its right, the captions and the
// countdown along the bottom, the attention badge "!" at its corner and the level-up flag
// above it. The button tree starts with the scene on an object beside the button (the tree
// hides the button); the level-up waits for the lobby's entry.
Parts Build(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 size);

} // namespace Client::Runtime::RaceLobbyButton
