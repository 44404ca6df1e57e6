#pragma once

#include "engine/Scenes/SceneRegistry.h"

namespace Client::Runtime::ChangeNamePopupScene {

inline constexpr const char* NameInputName = "NameInput";
inline constexpr const char* ConfirmButtonName = "ConfirmButton";
inline constexpr const char* ConfirmText = "Confirm";

// The asset scene "ChangeNamePopup": over a dimmed screen, a panel with its title, the name's
// input field (PlayerNameRule's length limit) and the confirm button. ShowChangeNamePopupTree
// starts with the scene; the button runs ApplyNameChangeBehaviorTree on its own instruction.
void Build(Engine::SceneBuildContext& context);

} // namespace Client::Runtime::ChangeNamePopupScene
