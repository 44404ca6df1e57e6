#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Media/Animator.h"
#include "engine/Render/Camera.h"
#include "engine/Scenes/Behaviour.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Activities/GameField/Targets/LevelTargetViews.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/MoveFromTargetToTargetWithOffsetEffect.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// The planks of a cell for one initial plank count: a path and an add effect per plank.
class WoodPlanksView final : public Engine::Behaviour {
public:
    static constexpr const char* StateAnimatorParameter = "State";
    static constexpr const char* InitialStateAnimatorParameter = "InitialState";

    Engine::Ref<Engine::Animator> m_animator;
    std::vector<Engine::Ref<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect>> m_scoreMoveEffects;
    std::vector<Engine::Ref<Effects::Effect<>>> m_addWoodenPlanksEffect;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<WoodPlanksView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;
};

struct RemoveCellWoodPlanksInput {
    int RemoveWoodNum = 0;
    Engine::Vector3 ScoreFlyTo{0, 0, 0};
    Engine::Ref<Engine::Camera> FieldCamera;
    Engine::Ref<BaseLevelTargetView> TargetView;
};

// Takes planks off a cell one by one. Nothing for a cell without planks. The planks fly on
// the side drawn once per call from the engine's random source, each from its place on the
// board (its first projection into the interface kept for later removals) to ScoreFlyTo;
// when its add effect has completed the wood counter goes up by one. The view's "State" is
// 3 minus the planks left; the sound tells whether planks are left; at 0 the cell opens.
class RemoveCellWoodPlanksCommand final : public Commands::Engine::NoResponseComponentCommand<RemoveCellWoodPlanksInput> {
public:
    using Input = RemoveCellWoodPlanksInput;
    static constexpr int MaxWoodNum = 3;

    std::vector<Engine::Ref<WoodPlanksView>> m_initialWoodViews;
    Engine::Ref<CellView> m_cellView;
    Engine::Ref<Engine::Camera> m_guiCamera;
    Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>> m_playOneShotEffect;

    void Execute(Input input) override;
    int LastSide() const noexcept { return m_lastSide; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RemoveCellWoodPlanksCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    std::unordered_map<int, Engine::Vector3> m_moveEffectsFromPosition;
    int m_lastSide = 0;
};

struct ChickenNestRewardDto {
    Engine::Ref<BaseLevelTargetView> TargetView;
    int EggsCount = 1;
};

// A nest lays EggsCount eggs: intro, then per egg (the extra ones after the additional-egg
// effect) the flight and one increment of the target view, then the outro. Missing effects
// take no time. Ends early, without further increments, when the scene ends.
class ChickenNestRewardEffect final : public Engine::Behaviour {
public:
    Engine::Ref<Effects::Effect<>> m_introEffect;
    Engine::Ref<Effects::Effect<>> m_generateAdditionalEggEffect;
    Engine::Ref<Effects::Effect<>> m_flyEffect;
    Engine::Ref<Effects::Effect<>> m_outroEffect;

    Engine::Task<> PlayAsync(ChickenNestRewardDto dto);
    void Play(ChickenNestRewardDto dto) { PlayAsync(std::move(dto)).Forget(); }
    bool IsPlaying() const noexcept { return m_isPlaying; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ChickenNestRewardEffect>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    bool m_isPlaying = false;
};

// A nest on a cell; CreateReward lays its eggs.
class ChickenNestView final : public Engine::Behaviour {
public:
    Engine::Ref<Effects::Effect<>> m_hide;
    Engine::Ref<ChickenNestRewardEffect> m_createReward;
    bool m_brown = false;

    const Engine::Ref<ChickenNestRewardEffect>& CreateReward() const noexcept { return m_createReward; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ChickenNestView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_hide);
        map.Remap(m_createReward);
    }
};

} // namespace Client::Runtime
