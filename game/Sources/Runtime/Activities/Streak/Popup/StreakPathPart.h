#pragma once

#include "engine/Render/Camera.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/SceneRegistry.h"
#include "game/Sources/Runtime/Activities/Streak/Path/CreateStreakPlayerCommand.h"
#include "game/Sources/Runtime/Activities/Streak/Path/CreateStreakPointsCommand.h"
#include "game/Sources/Runtime/Activities/Streak/Path/JoinStreakCommand.h"
#include "game/Sources/Runtime/Activities/Streak/Path/MovePlayerToStreakPointCommand.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakFlyHexidentsCommand.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakScrollingBehavior.h"

// The popup's path in world space, under the streak camera: the two point templates (under an
// inactive holder), the first point and its mark, the points' parent, the figure with its
// counter, the layout, placing, move, join and hexident-flight commands and the drag scrolling (off). The
// labels (milestone targets, the counter) are world texts. The camera draws among the overlay
// canvases at `sortingOrder` (over the popup's backdrop, under the popup's canvas of that
// order), clearing nothing; it frames the path's width in the 9:16 frame.
namespace Client::Runtime::StreakPathPart {

struct Parts {
    Engine::Ref<Engine::Transform> cameraContainer;
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<StreakPointsState> points;
    Engine::Ref<IsStreakEndState> ended;
    Engine::Ref<StreakPlayerView> player;
    Engine::Ref<CreateStreakPointsCommand> create;
    Engine::Ref<CreateStreakPlayerCommand> place;
    Engine::Ref<MovePlayerToStreakPointCommand> move;
    Engine::Ref<JoinStreakCommand> join;
    Engine::Ref<StreakFlyHexidentsCommand> fly;
    Engine::Ref<StreakScrollingBehavior> scrolling;
};

inline constexpr const char* CameraName = "StreakCamera";
inline constexpr float CameraSize = 10.0f; // world units from the centre to the top edge

Parts Build(Engine::SceneBuildContext& context, int sortingOrder);

} // namespace Client::Runtime::StreakPathPart
