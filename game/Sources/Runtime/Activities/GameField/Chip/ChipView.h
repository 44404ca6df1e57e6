#pragma once

#include <memory>

#include "engine/Render/Material.h"
#include "engine/Render/Renderer.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipColorState.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipHidingState.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

class PlayChipHideCommand;
class SetChipModelLayerCommand;

// One chip on the board or in the hand: its symbol, its look and the objects its
// animations move. The model is scaled and hidden by the animations, the view (the
// model's carrier) offset by them; the pool resets both when it hands the chip out.
class ChipView final : public Engine::Behaviour {
public:
    Engine::Ref<ChipColorState> m_chipColor;
    Engine::Ref<Client::Runtime::ChipHidingState> m_chipHidingState;
    Engine::Ref<Engine::GameObject> m_model;
    Engine::Ref<Engine::GameObject> m_view;
    Engine::Ref<Engine::Renderer> m_chipRenderer;
    Engine::Ref<Effects::Effect<>> m_hideEffect;
    Engine::Ref<Effects::Effect<>> m_playOnRotateEffect;
    Engine::Ref<Effects::Effect<>> m_appearEffect;
    Engine::Ref<Effects::Effect<>> m_appearScaleEffect;
    Engine::Ref<Effects::Effect<>> m_appearMoveEffect;
    float m_hideDuration = 0.5f;
    Engine::Ref<Client::Runtime::PlayChipHideCommand> m_hideCommand;
    Engine::Ref<Client::Runtime::PlayChipHideCommand> m_hidePlayOnCommand;
    Engine::Ref<Client::Runtime::SetChipModelLayerCommand> m_setChipModelLayerCommand;

    // The chip's symbol; u'\0' when the chip has no colour state.
    Chip ChipColor() const { return m_chipColor ? m_chipColor->Value() : u'\0'; }
    const Engine::Ref<ChipColorState>& ChipColorStateRef() const noexcept { return m_chipColor; }
    const Engine::Ref<Client::Runtime::ChipHidingState>& ChipHidingState() const noexcept { return m_chipHidingState; }
    const Engine::Ref<Engine::GameObject>& Model() const noexcept { return m_model; }
    const Engine::Ref<Engine::GameObject>& View() const noexcept { return m_view; }
    float HideDuration() const noexcept { return m_hideDuration; }
    const Engine::Ref<Effects::Effect<>>& PlayOnRotateEffect() const noexcept { return m_playOnRotateEffect; }
    const Engine::Ref<Effects::Effect<>>& AppearEffect() const noexcept { return m_appearEffect; }
    const Engine::Ref<Client::Runtime::PlayChipHideCommand>& HideCommand() const noexcept { return m_hideCommand; }
    const Engine::Ref<Client::Runtime::PlayChipHideCommand>& HidePlayOnCommand() const noexcept { return m_hidePlayOnCommand; }
    const Engine::Ref<Client::Runtime::SetChipModelLayerCommand>& SetChipModelLayerCommand() const noexcept {
        return m_setChipModelLayerCommand;
    }
    // The renderer's own material instance; none without a renderer.
    std::shared_ptr<Engine::Material> ChipMaterial() const { return m_chipRenderer ? m_chipRenderer->GetMaterial() : nullptr; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ChipView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Client::Runtime
