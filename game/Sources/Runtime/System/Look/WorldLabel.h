#pragma once

#include <memory>

#include "engine/Math/Color.h"
#include "engine/Math/Vector2.h"
#include "engine/Render/TextRenderer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"

namespace Client::Runtime {

// A label in world space: views write the `TextLabel` (as they do on a canvas), and before each
// frame is drawn its text goes to the world text beside it, which the camera draws.
class WorldLabel final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextLabel> m_label;
    Engine::Ref<Engine::TextRenderer> m_text;

    void LateUpdate() override {
        if (m_label && m_text && m_text->Text() != m_label->GetText()) m_text->SetText(m_label->GetText());
    }

    // The label on `object`, drawn as a world text (`Look::WorldText`) at `order` in its layer.
    static Engine::TextLabel& Add(Engine::GameObject& object, float height, Engine::Vector2 size, int order, Engine::Color color);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<WorldLabel>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_label);
        map.Remap(m_text);
    }
};

} // namespace Client::Runtime
