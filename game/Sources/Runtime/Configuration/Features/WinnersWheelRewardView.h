#pragma once

#include <memory>

#include "engine/Scenes/Component.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"

namespace Client::Runtime {

// One section of the wheel: its reward icon, amount label and special marker.
class WinnersWheelRewardView final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::TextLabel> Count;
    Engine::Ref<Engine::GameObject> Special;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<WinnersWheelRewardView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(Icon);
        map.Remap(Count);
        map.Remap(Special);
    }
};

} // namespace Client::Runtime
