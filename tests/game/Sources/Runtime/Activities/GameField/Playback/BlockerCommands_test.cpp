#include "game/Sources/Runtime/Activities/GameField/Playback/BlockerCommands.h"

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/GameField/Targets/LevelTargetViews.h"
#include "packages/effects/Core/PlayableEffect.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Playback/PlaybackFixture.h"

namespace Client::Runtime::Testing {
namespace {

using namespace std::chrono_literals;
using Sound = PlayOneShotEffectIds::SoundEffect;

struct RecordingSound final : Effects::PlayableEffect<Sound> {
    std::vector<Sound> played;
    Engine::Task<> PlayAsync(Sound sound) override {
        played.push_back(sound);
        return Engine::Task<>::CompletedTask();
    }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RecordingSound>(*this); }
};

// An instant effect that writes its name into a shared trace.
struct TraceEffect final : Effects::PlayableEffect<> {
    std::shared_ptr<std::vector<std::string>> trace;
    std::string name;
    Engine::Task<> PlayAsync() override {
        trace->push_back(name);
        return Engine::Task<>::CompletedTask();
    }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<TraceEffect>(*this); }
};

struct BlockersTest : PlaybackTest {
    Engine::Ref<RecordingSound> sound;
    std::shared_ptr<std::vector<std::string>> trace = std::make_shared<std::vector<std::string>>();

    Engine::Ref<CellView> At(int x) { return board.fieldView->GetCell({x, 0}); }
    template <typename TView>
    TView& TargetView(const char* name, int max) {
        Engine::GameObject& hud = Engine::GameObject::Create(name, &board.root->GetTransform());
        hud.GetTransform().SetPosition({4, 6, 0});
        Engine::GameObject& trigger = Engine::GameObject::Create("Trigger", &hud.GetTransform());
        auto& view = BaseLevelTargetView::AddTo<TView>(hud, trigger, nullptr, nullptr);
        view.Max()->SetValue(max);
        view.UpdateCounter()->m_valueChangedEffect = Trace(hud, "+1");
        return view;
    }
    Engine::Ref<TraceEffect> Trace(Engine::GameObject& object, std::string name) {
        auto& effect = object.AddComponent<TraceEffect>();
        effect.trace = trace;
        effect.name = std::move(name);
        return effect;
    }
    RemoveCellWoodPlanksCommand& Planks(const Engine::Ref<CellView>& cell) {
        auto& planks = *cell->RemoveWoodPlanksCommand();
        if (!sound) sound = board.root->AddComponent<RecordingSound>();
        planks.m_playOneShotEffect = sound;
        return planks;
    }
    static bool Flew(const WoodPlanksView& view, int path) {
        return !view.m_scoreMoveEffects[static_cast<std::size_t>(path)]->ToTarget()->Parent();
    }
};

// Planks come off one path at a time, in the order they leave the cell; each counts once its
// add effect has ended; "State" is 3 minus the planks left.
TEST_F(BlockersTest, PlanksFlyTheirPathsInOrder) {
    Build(Level({"pos:0.0;w:3", "pos:1.0;w:1"}));
    auto& wood = TargetView<WoodTargetView>("Wood", 10);
    const auto cell = At(0);
    auto& planks = Planks(cell);
    runtime.RunFrame();
    ASSERT_EQ(planks.CurrentWoodView(), planks.m_initialWoodViews[2]) << "taken at Start";
    const WoodPlanksView& view = *planks.m_initialWoodViews[2];

    planks.Execute({2, {5, 5, 0}, nullptr, wood});
    EXPECT_EQ(cell->WoodPlanks(), 1);
    EXPECT_TRUE(Flew(view, 0));
    EXPECT_TRUE(Flew(view, 1));
    EXPECT_FALSE(Flew(view, 2));
    EXPECT_EQ(view.m_scoreMoveEffects[1]->ToTarget()->Position(), (Engine::Vector3{5, 5, 0}));
    EXPECT_EQ(view.m_scoreMoveEffects[0]->m_xOffsetMultiplier, planks.LastSide());
    EXPECT_EQ(view.m_animator->GetInteger("State"), 2);
    EXPECT_EQ(sound->played, (std::vector<Sound>{Sound::ScrewCollect}));
    EXPECT_EQ(wood.m_set->m_current->Value(), 0) << "a plank counts when it arrives";
    driver.StepFor(1s, 10ms);
    EXPECT_EQ(wood.m_set->m_current->Value(), 2);

    planks.Execute({1, {5, 5, 0}, nullptr, wood});
    EXPECT_TRUE(Flew(view, 2));
    EXPECT_EQ(view.m_animator->GetInteger("State"), 3);
    EXPECT_EQ(sound->played.back(), Sound::ScrewCollectFull);
    EXPECT_EQ(cell->LockType(), CellLockType::None);

    // A cell without planks is left alone: no sound, no count.
    driver.StepFor(1s, 10ms);
    planks.Execute({1, {5, 5, 0}, nullptr, wood});
    EXPECT_EQ(sound->played.size(), 2u);
    EXPECT_EQ(wood.m_set->m_current->Value(), 3);

    // One plank: views[0], and a count above the planks left takes only that one.
    const auto single = At(1);
    auto& one = Planks(single);
    one.Execute({2, {5, 5, 0}, nullptr, wood});
    EXPECT_EQ(single->WoodPlanks(), 0);
    EXPECT_EQ(single->LockType(), CellLockType::None);
    EXPECT_TRUE(Flew(*one.m_initialWoodViews[0], 0));
    EXPECT_EQ(one.m_initialWoodViews[0]->m_animator->GetInteger("State"), 3);
    driver.StepFor(1s, 10ms);
    EXPECT_EQ(wood.m_set->m_current->Value(), 4) << "one plank, one count";
}

// A restored cell that began with 3 planks and has 1 left shows the 3-plank view and flies
// its last path.
TEST_F(BlockersTest, ARestoredCellUsesItsInitialView) {
    Build(Level({"pos:0.0;w:1"}));
    const auto cell = At(0);
    CellConfiguration config;
    config.Position = std::array<int, 2>{0, 0};
    config.WoodPlanks = 1;
    cell->Initialize(config, 3, 0);
    auto& planks = Planks(cell);
    const WoodPlanksView& view = *planks.m_initialWoodViews[2];
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    EXPECT_EQ(view.m_animator->GetInteger("InitialState"), 2);
    auto& wood = TargetView<WoodTargetView>("Wood", 10);
    planks.Execute({1, {0, 0, 0}, nullptr, wood});
    EXPECT_FALSE(Flew(view, 0));
    EXPECT_TRUE(Flew(view, 2));
    EXPECT_EQ(view.m_animator->GetInteger("State"), 3);
}

// The from-target is moved from the board camera's view into the interface camera's under
// the same screen point; the first projection is kept for later removals.
TEST_F(BlockersTest, PlanksStartFromTheirScreenPointInTheInterface) {
    Build(Level({"pos:0.0;w:1"}));
    const auto cell = At(0);
    auto& planks = Planks(cell);
    auto& wood = TargetView<WoodTargetView>("Wood", 10);
    ASSERT_EQ(planks.m_guiCamera, board.interfaceCamera);
    const auto& from = planks.m_initialWoodViews[0]->m_scoreMoveEffects[0]->FromTarget();
    from->SetPosition({3, -4, 0});
    from->SetLocalScale({2, 2, 2});
    planks.Execute({1, {0, 0, 0}, board.boardCamera, wood});
    // Both cameras are orthographic: the board camera sees 10 units to the top edge from
    // (0, 0), the interface camera its own size from its position.
    const float scale = board.interfaceCamera->OrthographicSize() / board.boardCamera->OrthographicSize();
    const Engine::Vector3 centre = board.interfaceCamera->GetTransform().Position();
    const Engine::Vector3 placed = from->Position();
    EXPECT_NEAR(placed.x, centre.x + 3 * scale, 1e-4f);
    EXPECT_NEAR(placed.y, centre.y - 4 * scale, 1e-4f);
    EXPECT_EQ(from->LocalScale(), (Engine::Vector3{1, 1, 1}));

    // The hand booster may give the planks back: the same from-target starts where it did.
    cell->SetWoodPlanks(1);
    cell->SetLockType(CellLockType::WoodPlanks);
    from->SetPosition({-7, 1, 0});
    planks.Execute({1, {0, 0, 0}, board.boardCamera, wood});
    EXPECT_EQ(from->Position(), placed);
}

// The preview: every view off, then the view for `init` with "State" -1, "empty" and
// "InitialState" 3 - count; a count of 0 hides them all.
TEST_F(BlockersTest, PreviewShowsOnlyTheViewForTheInitialCount) {
    Build(Level({"pos:0.0;w:2"}));
    auto& preview = *At(0)->ShowCellWoodPlanksPreviewCommand();
    const auto& views = preview.m_initialWoodViews;
    preview.Execute(3, 1);
    EXPECT_FALSE(views[1]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(views[2]->GetGameObject().ActiveSelf());
    EXPECT_EQ(views[2]->m_animator->GetInteger("State"), -1);
    EXPECT_TRUE(views[2]->m_animator->IsTriggerSet("empty"));
    EXPECT_EQ(views[2]->m_animator->GetInteger("InitialState"), 2);
    preview.Execute(2, 0);
    for (const auto& view : views) EXPECT_FALSE(view->GetGameObject().ActiveSelf());
}

// A nest hit three times: intro, fly, +1, twice the additional egg, fly, +1, then outro;
// the egg's path runs from the egg start point to the target view.
TEST_F(BlockersTest, ANestLaysItsEggsOneAtATime) {
    Build(Level({"pos:0.0;ch:True"}));
    auto& eggs = TargetView<EggsTargetView>("Eggs", 10);
    auto& reward = *At(0)->ChickenNestView()->CreateReward();
    Engine::GameObject& object = reward.GetGameObject();
    reward.m_introEffect = Trace(object, "intro");
    reward.m_generateAdditionalEggEffect = Trace(object, "egg");
    reward.m_flyEffect = Trace(object, "fly");
    reward.m_outroEffect = Trace(object, "outro");
    reward.m_eggStartPoint->SetPosition({1, 2, 3});
    Engine::Task<> task = reward.PlayAsync({eggs, 3});
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(*trace, (std::vector<std::string>{"intro", "fly", "+1", "egg", "fly", "+1", "egg", "fly", "+1", "outro"}));
    EXPECT_EQ(eggs.m_set->m_current->Value(), 3);
    EXPECT_EQ(reward.m_moveEffect->FromTarget()->Position(), (Engine::Vector3{1, 2, 3}));
    EXPECT_EQ(reward.m_moveEffect->ToTarget()->Position(), (Engine::Vector3{4, 6, 0}));
    EXPECT_FALSE(reward.IsPlaying());
    EXPECT_EQ(reward.Duration(), reward.m_moveEffect->Duration());
}

// With timed effects, a completed reward stops where it is and a new play starts over.
TEST_F(BlockersTest, ANestRewardCompletedEarlyCountsNoFurther) {
    Build(Level({"pos:0.0;chb:True"}));
    auto& eggs = TargetView<EggsBrownTargetView>("Eggs", 10);
    auto& reward = *At(0)->ChickenNestBrownView()->CreateReward();
    Engine::Task<> task = reward.PlayAsync({eggs, 2});
    EXPECT_TRUE(reward.IsPlaying());
    reward.Complete();
    EXPECT_FALSE(reward.IsPlaying());
    driver.StepFor(5s, 10ms);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(eggs.m_set->m_current->Value(), 0);
    reward.Play({eggs, 2});
    driver.StepFor(5s, 10ms);
    EXPECT_EQ(eggs.m_set->m_current->Value(), 2);
    EXPECT_FALSE(reward.IsPlaying());
}

} // namespace
} // namespace Client::Runtime::Testing
