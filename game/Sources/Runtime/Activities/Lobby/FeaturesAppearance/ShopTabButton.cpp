#include "game/Sources/Runtime/Activities/Lobby/FeaturesAppearance/ShopTabButton.h"

namespace Client::Runtime::ShopTabButton {

Engine::Ref<Engine::Selectable> Find() { return {}; }

} // namespace Client::Runtime::ShopTabButton
