#pragma once

#include "engine/Scenes/Ref.h"
#include "engine/Ui/Selectable.h"

namespace Client::Runtime::ShopTabButton {

// The shop tab's button of the lobby's navigation bar ("LobbyNavigation"): the first navigation
// button view whose navigation is the shop; none while the bar is not loaded (the league
// tutorial's step then goes on without it).
Engine::Ref<Engine::Selectable> Find();

} // namespace Client::Runtime::ShopTabButton
