#pragma once

#include "engine/Scenes/SceneRegistry.h"

// The "PlayerProfileSettingsPopup" scene until the profile settings popup is built: a panel
// titled "Profile" with a "Close" button that unloads the scene, so that the header's profile
// button can open it again.
namespace Client::Runtime::ProfileSettingsStandInScene {

inline constexpr const char* CloseText = "Close";

void Build(Engine::SceneBuildContext& context);

} // namespace Client::Runtime::ProfileSettingsStandInScene
