#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameField/Chip/ActivityGate.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/GoldCoinCollectEffect.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"
#include "packages/commands/Commands/ICommand.h"

namespace Client::Runtime {

struct ShowChipCollectInput {
    Engine::Vector3 From{0, 0, 0};
    Engine::Vector3 To{0, 0, 0};
    float Delay = 0.0f; // milliseconds
};

// A collected chip flies to its counter: in the board activity a pooled fly effect is
// placed from From to To and played, without waiting, after the template's own delay plus
// Input.Delay. Consecutive flights of all collect commands bend to alternate sides.
class ShowChipCollectCommand final : public Commands::Engine::NoResponseComponentCommand<ShowChipCollectInput> {
public:
    using Input = ShowChipCollectInput;

    float m_collectDuration = 1.0f;
    std::shared_ptr<ActivityNameProperty> m_currentActivityState;

    ShowChipCollectCommand() = default;
    ShowChipCollectCommand(const ShowChipCollectCommand& other);

    // The template becomes the first pooled effect; its delay is the initial delay.
    void SetFlyEffectTemplate(Engine::Ref<GoldCoinCollectEffect> effect);
    float CollectDuration() const noexcept { return m_collectDuration; }
    const FlyEffectPool& Pool() const noexcept { return m_pool; }
    void Execute(Input input) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowChipCollectCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    FlyEffectPool m_pool;
    float m_initialDelay = 0.0f;
};

struct PlayChipRewardDto {
    Engine::Vector3 From{0, 0, 0};
    Engine::Vector3 To{0, 0, 0};
    // Run when the flight has landed: the target view's counter increment.
    std::shared_ptr<Commands::ICommand<>> Increment;
};

// A reward (a woken sleeping tile, a gem) flies to its counter, which goes up by one when it
// lands. Consecutive rewards bend to alternate sides, apart from the collect flights.
class PlayChipRewardCommand final : public Commands::Engine::NoResponseComponentCommand<PlayChipRewardDto> {
public:
    using Dto = PlayChipRewardDto;

    std::shared_ptr<ActivityNameProperty> m_currentActivityState;

    PlayChipRewardCommand() = default;
    PlayChipRewardCommand(const PlayChipRewardCommand& other);

    void SetFlyEffectTemplate(Engine::Ref<GoldCoinCollectEffect> effect) { m_pool.SetTemplate(std::move(effect)); }
    const FlyEffectPool& Pool() const noexcept { return m_pool; }
    void Execute(Dto dto) override { PlayAsync(std::move(dto)).Forget(); }
    // Ends after the counter increment; at once outside the board activity or without a template.
    Engine::Task<> PlayAsync(Dto dto);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PlayChipRewardCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    FlyEffectPool m_pool;
};

} // namespace Client::Runtime
