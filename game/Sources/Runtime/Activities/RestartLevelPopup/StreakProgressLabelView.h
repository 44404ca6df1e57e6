#pragma once

#include <vector>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"

namespace Client::Runtime {

// The win streak's progress strip in its least form: the items in order, each with the object
// lit for a win and the mark shown while it is not, and the chest's reward image.
class StreakProgressLabelView final : public Engine::Behaviour {
public:
    struct Item {
        Engine::Ref<Engine::GameObject> Root;
        Engine::Ref<Engine::GameObject> Active;
        Engine::Ref<Engine::GameObject> Inactive;
    };

    std::vector<Item> Items;
    Engine::Ref<Engine::Image> RewardImage;
};

} // namespace Client::Runtime
