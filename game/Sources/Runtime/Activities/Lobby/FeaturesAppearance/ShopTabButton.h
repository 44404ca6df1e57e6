#pragma once

#include "engine/Scenes/Ref.h"
#include "engine/Ui/Selectable.h"

namespace Client::Runtime::ShopTabButton {

// The shop tab's button of the lobby's navigation bar among the loaded scenes
// (Engine::SceneManager::Current()): the first
// navigation button view whose navigation is the shop. The navigation bar is not part of the
// lobby yet, so there is none; the league tutorial's step then goes on without it.
Engine::Ref<Engine::Selectable> Find();

} // namespace Client::Runtime::ShopTabButton
