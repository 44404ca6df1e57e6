#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Media/Animator.h"
#include "engine/Media/SkeletonAnimation.h"
#include "engine/Render/Camera.h"
#include "engine/Scenes/Behaviour.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Activities/GameField/Targets/LevelTargetViews.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/MoveFromTargetToTargetWithOffsetEffect.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"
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
    int RemoveWoodNum = 0; // taken as at most the planks left
    Engine::Vector3 ScoreFlyTo{0, 0, 0};
    Engine::Ref<Engine::Camera> FieldCamera;
    Engine::Ref<BaseLevelTargetView> TargetView;
};

// Takes planks off a cell one by one: nothing for a cell without planks; at most the planks
// left. The view in use is that of the cell's initial planks, taken at Start and again at
// each removal. Plank k of a call flies path initial - previous + k, on the side drawn once
// per call from the engine's random source, from its place on the board (FieldCamera's
// screen point seen by the interface camera; the first projection of each from-target is
// kept and put back on later removals) to ScoreFlyTo; when its add effect has completed the
// target view goes up by one. "State" = 3 - planks left; ScrewCollect while planks are
// left, ScrewCollectFull at 0, where the cell opens.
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
    const Engine::Ref<WoodPlanksView>& CurrentWoodView() const noexcept { return m_currentWoodView; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RemoveCellWoodPlanksCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    void Start() override { TakeView(); }

private:
    // Notes the initial and current planks; the view for the initial count while planks are left.
    void TakeView();

    Engine::Ref<WoodPlanksView> m_currentWoodView;
    int m_initialWoodValue = 0;
    int m_previosWoodValue = 0;
    std::unordered_map<int, Engine::Vector3> m_moveEffectsFromPosition;
    int m_lastSide = 0;
};

// The planks of a cell while the hand booster moves them: every planks view off, then for a
// count above 0 the view of `init` planks on with "State" -1, the trigger "empty" and
// "InitialState" 3 - count.
class ShowCellWoodPlanksPreviewCommand final : public Commands::Engine::NoResponseComponentCommand<int, int> {
public:
    static constexpr const char* Empty = "empty";

    std::vector<Engine::Ref<WoodPlanksView>> m_initialWoodViews;

    void Execute(int init, int count) override;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<ShowCellWoodPlanksPreviewCommand>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override {
        for (auto& view : m_initialWoodViews) map.Remap(view);
    }
};

struct ChickenNestRewardDto {
    Engine::Ref<BaseLevelTargetView> TargetView;
    int EggsCount = 1;
};

// A nest lays EggsCount eggs: Complete, the path from the egg start point to the target
// view, intro, fly, one increment; per extra egg the additional-egg effect, fly, one
// increment; then the outro and Complete. Missing effects take no time. Ends early, without
// further increments, when the scene ends or the effect is completed. Duration is the
// path's when a fly effect is set, else 0.
class ChickenNestRewardEffect final : public Effects::Effect<ChickenNestRewardDto> {
public:
    using Dto = ChickenNestRewardDto;

    Engine::Ref<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect> m_moveEffect;
    Engine::Ref<Effects::Effect<>> m_introEffect;
    Engine::Ref<Effects::Effect<>> m_generateAdditionalEggEffect;
    Engine::Ref<Effects::Effect<>> m_flyEffect;
    Engine::Ref<Effects::Effect<>> m_outroEffect;
    Engine::Ref<Engine::Transform> m_eggStartPoint;

    Engine::Task<> PlayAsync(Dto dto) override;
    // Completes the effects that are set; IsPlaying turns false.
    void Complete() override;
    bool IsPlaying() const override { return m_isPlaying; }
    float Duration() const override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ChickenNestRewardEffect>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    bool m_isPlaying = false;
    std::uint64_t m_play = 0; // bumped by every play and Complete; an older play stops
};

// The nest's look at level start: the skeleton's slots to the setup pose, the current
// animation state applied to it, the show effect played.
class ShowChickenNestViewCommand final : public Commands::Engine::ComponentCommand<> {
public:
    Engine::Ref<Engine::SkeletonAnimation> m_animation;
    Engine::Ref<Effects::Effect<>> m_showEffect;

    void Execute() override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowChickenNestViewCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_animation);
        map.Remap(m_showEffect);
    }
};

// A nest on a cell: Show at level start, Hide, CreateReward lays its eggs. m_brown tells
// the brown nest when the playback looks the view up among the cell's components.
class ChickenNestView final : public Engine::Behaviour {
public:
    Engine::Ref<ShowChickenNestViewCommand> m_show;
    Engine::Ref<Effects::Effect<>> m_hide;
    Engine::Ref<ChickenNestRewardEffect> m_createReward;
    bool m_brown = false;

    const Engine::Ref<ShowChickenNestViewCommand>& Show() const noexcept { return m_show; }
    const Engine::Ref<Effects::Effect<>>& Hide() const noexcept { return m_hide; }
    const Engine::Ref<ChickenNestRewardEffect>& CreateReward() const noexcept { return m_createReward; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ChickenNestView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_show);
        map.Remap(m_hide);
        map.Remap(m_createReward);
    }
};

} // namespace Client::Runtime
