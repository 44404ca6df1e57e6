#pragma once

#include <memory>

#include "engine/Render/TextRenderer.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"

namespace Client::Runtime {

class ChipsStackView;

// Shows a chip's height in its stack on the flat board: every frame the chip's model is
// raised by LiftPerDepth of the view's depth towards the camera (stacks grow along -z) from
// the chip's parent (its stack), so a stack's chips are drawn one above the other, each
// showing the rim of the one beneath, wherever the stack itself stands.
class ChipHeightLook final : public Engine::Behaviour {
public:
    static constexpr float LiftPerDepth = 0.5f;

    Engine::Ref<Engine::Transform> m_view;
    Engine::Ref<Engine::Transform> m_model;

    // The lift of a model whose view stands at depth `z` in front of its stack.
    static float LiftAt(float z) noexcept { return z < 0.0f ? -z * LiftPerDepth : 0.0f; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ChipHeightLook>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void LateUpdate() override;
};

// The count of a stack's top run of equal chips, written on its top chip while the run has
// at least two chips (the run a drop moves or merges); hidden otherwise.
class StackCountLook final : public Engine::Behaviour {
public:
    Engine::Ref<ChipsStackView> m_stack;
    Engine::Ref<Engine::TextRenderer> m_text;

    // Adds the count's text object under the stack's object.
    static StackCountLook& AddTo(Engine::GameObject& stackObject, Engine::Ref<ChipsStackView> stack);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StackCountLook>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void LateUpdate() override;
};

} // namespace Client::Runtime
