#pragma once

#include <vector>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"

namespace Client::Runtime {

// What the lives popup's trees write: the refill's price and amount labels and block, one heart
// per life slot in slot order, and the home, close, free-life and out-of-lives objects.
class LivesPopupView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextLabel> RestorePrice;
    Engine::Ref<Engine::TextLabel> RestoreAmountText;
    Engine::Ref<Engine::GameObject> RestoreBlock;
    std::vector<Engine::Ref<Engine::GameObject>> CurrentLives;
    Engine::Ref<Engine::GameObject> HomeButton;
    Engine::Ref<Engine::GameObject> CloseButton;
    Engine::Ref<Engine::GameObject> FreeLifeButton;
    Engine::Ref<Engine::GameObject> HeaderOutOfLives;
};

} // namespace Client::Runtime
