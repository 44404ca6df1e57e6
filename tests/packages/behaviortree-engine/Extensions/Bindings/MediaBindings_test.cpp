/*
 * Checks the nodes and properties that drive animators, position constraints and video players.
 * Nodes are run with Execute() and properties are read or written through Value() and SetValue(),
 * then the component itself is asked what arrived, through its getters or its list of calls.
 * Targets are passed fixed or held; a held one is swapped after the node is built to show that it
 * is looked up at the run. The shared harness supplies the access log and the common rules for
 * views and missing targets.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "packages/behaviortree-engine/Extensions/Bindings/MediaExtensions.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/packages/behaviortree-engine/Extensions/Bindings/BindingHarness.h"

namespace BehaviorTree::Engine {
namespace {

using ::Engine::Animator;
using ::Engine::ConstraintSource;
using ::Engine::GameObject;
using ::Engine::PositionConstraint;
using ::Engine::Ref;
using ::Engine::Transform;
using ::Engine::VideoPlayer;
using Testing::AccessLog;
using Testing::Record;
namespace PC = PositionConstraintExtensions;
namespace VP = VideoPlayerExtensions;

// The scene can be created in a member initializer because the base class, which provides runtime,
// is constructed first. The constructor then makes it active before the test body creates objects.
struct MediaBindingsTest : ::Engine::Testing::EngineTest {
    ::Engine::Scene scene = runtime.Scenes().CreateScene("Media");
    MediaBindingsTest() { runtime.Scenes().SetActiveScene(scene); }

    // Creates a new object for each call, so two calls with the same name still give two separate
    // components.
    template <typename T>
    static Ref<T> Add(const std::string& name = "Object") {
        return Ref<T>(GameObject::Create(name).AddComponent<T>());
    }
    static Ref<Transform> MakeTransform(const std::string& name) { return Ref<Transform>(GameObject::Create(name).GetTransform()); }
};

TEST_F(MediaBindingsTest, AnimatorNodesSetTheParameterOnTheAnimatorHeldAtTheRun) {
    Ref<Animator> one = Add<Animator>();
    Ref<Animator> two = Add<Animator>();
    auto held = std::make_shared<StateProperty<Ref<Animator>>>(one);
    // The nodes are built while held contains the first animator. Running them against the second
    // one works only if they read held at the run.
    const std::vector<std::pair<NodePtr, std::string>> nodes{
        {AnimatorExtensions::SetTriggerAsNode(held, "Show"), "SetTrigger Show"},
        {AnimatorExtensions::SetBoolAsNode(held, "Open", true), "SetBool Open true"},
        {AnimatorExtensions::SetFloatAsNode(held, "Speed", 0.5f), "SetFloat Speed 0.5"},
        {AnimatorExtensions::SetIntegerAsNode(held, "Stage", 3), "SetInteger Stage 3"},
    };
    for (const auto& [node, call] : nodes) {
        SCOPED_TRACE(call);
        held->SetValue(one);
        EXPECT_EQ(node->Execute(), NodeStatus::Success);
        held->SetValue(two);
        EXPECT_EQ(node->Execute(), NodeStatus::Success);
        // Calling back() on an empty list is undefined, so this has to stop the test and not just
        // record a failure.
        ASSERT_FALSE(two->Calls().empty());
        EXPECT_EQ(two->Calls().back(), call);
    }
    // Four nodes ran once each on this animator. A higher count would mean that a run meant for
    // the second one had come here.
    EXPECT_EQ(one->Calls().size(), 4u);
    EXPECT_TRUE(two->GetBool("Open"));
    // With a fixed reference there is no property to follow, and the node keeps the animator it
    // was built with.
    EXPECT_EQ(AnimatorExtensions::SetIntegerAsNode(one, "Stage", 7)->Execute(), NodeStatus::Success);
    EXPECT_EQ(one->GetInteger("Stage"), 7);
    // The node is built and run inside the callback, which takes the missing target as an argument
    // and so serves whatever way of being missing the helper passes in.
    Testing::ExpectMissingTargetFailsAtAccess<Animator>([](const Arg<Ref<Animator>>& missing) {
        EXPECT_THROW(AnimatorExtensions::SetTriggerAsNode(missing, "Show")->Execute(), ::Engine::MissingObjectError);
    });
}

// The forms differ in what they read first: with a held constraint, a source is read after the
// constraint but a transform before it. The order shows when one of the two is missing, because it
// decides which reads still happen before the error.
TEST_F(MediaBindingsTest, SetSourceReadsInTheOrderOfEachForm) {
    Ref<Transform> first = MakeTransform("First");
    Ref<Transform> second = MakeTransform("Second");
    Ref<PositionConstraint> constraint = Add<PositionConstraint>("Follower");
    // The constraint needs a source at index 0, since SetSource replaces an entry and does not add
    // one.
    constraint->AddSource({first, 0.25f});

    auto log = std::make_shared<AccessLog>();
    auto heldConstraint = Record(log, "constraint", constraint);
    auto heldTransform = Record(log, "transform", second);
    auto heldSource = Record(log, "source", ConstraintSource{second, 0.75f});
    struct Case {
        const char* form;
        NodePtr node;
        std::vector<std::string> reads;
        float weight;
    };
    // A fixed argument leaves no entry in the log. The weight comes from the source when one is
    // given, from the last argument when there is one, and is 1 otherwise; 2.0 is passed on
    // without being limited.
    const std::vector<Case> cases{
        {"fixed, source", PC::SetSourceAsNode(constraint, 0, heldSource), {"read source"}, 0.75f},
        {"fixed, transform", PC::SetSourceAsNode(constraint, 0, heldTransform), {"read transform"}, 1.0f},
        {"held, source", PC::SetSourceAsNode(heldConstraint, 0, heldSource), {"read constraint", "read source"}, 0.75f},
        {"held, transform", PC::SetSourceAsNode(heldConstraint, 0, heldTransform, 0.5f), {"read transform", "read constraint"}, 0.5f},
        {"held, fixed transform", PC::SetSourceAsNode(heldConstraint, 0, second, 2.0f), {"read constraint"}, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // Puts the first transform and weight 0.25 back, a pair that no case expects. Without
        // this, a node that did nothing could pass on what the previous case had written.
        constraint->SetSource(0, {first, 0.25f});
        // Cleared right before the run, so the entries compared below belong to this node alone.
        log->Clear();
        EXPECT_EQ(c.node->Execute(), NodeStatus::Success);
        EXPECT_EQ(log->entries, c.reads);
        EXPECT_EQ(constraint->GetSource(0).sourceTransform, second);
        EXPECT_EQ(constraint->GetSource(0).weight, c.weight);
    }

    // The transform is read at every run, and before a missing constraint raises.
    NodePtr both = PC::SetSourceAsNode(heldConstraint, 0, heldTransform);
    heldTransform->Set(first);
    both->Execute();
    EXPECT_EQ(constraint->GetSource(0).sourceTransform, first);
    // With the constraint emptied, the log still shows the transform read first and then the
    // constraint, whose absence raises.
    heldConstraint->Set(Ref<PositionConstraint>());
    log->Clear();
    EXPECT_THROW(both->Execute(), ::Engine::MissingObjectError);
    EXPECT_EQ(log->entries, (std::vector<std::string>{"read transform", "read constraint"}));

    // The constraint has one source, so 0 is the only valid index and 3 is refused.
    EXPECT_THROW(PC::SetSourceAsNode(constraint, 3, heldSource)->Execute(), ::Engine::ArgumentOutOfRangeError);
    // The two missing arguments raise different errors: a null transform property gives
    // NullReferenceError, a null constraint property MissingObjectError. Naming the property types
    // also tells the overloads apart, which a bare nullptr would not do here.
    EXPECT_THROW(PC::SetSourceAsNode(constraint, 0, PC::TransformProperty())->Execute(), ::Engine::NullReferenceError);
    EXPECT_THROW(PC::SetSourceAsNode(PC::ConstraintProperty(), 0, second, 1.0f)->Execute(), ::Engine::MissingObjectError);
}

TEST_F(MediaBindingsTest, VideoPlayerViewsFollowTheBindingRules) {
    auto make = [] { return Add<VideoPlayer>("Player"); };
    // Clips are held by shared pointer and compared by identity, so the two samples must be
    // separate objects to be told apart.
    auto clipA = std::make_shared<::Engine::VideoClip>("Intro", 3.0);
    auto clipB = std::make_shared<::Engine::VideoClip>("Outro", 2.0);
    {
        SCOPED_TRACE("Url");
        // The rules are given the view factory, a maker for fresh players, a direct getter and
        // setter, and two different values. The direct access lets the view be checked against the
        // player and not against itself.
        Testing::ExpectViewRules<std::string, VideoPlayer>(
            {VP::UrlAsProperty, make, [](VideoPlayer& p) { return p.Url(); },
             [](VideoPlayer& p, std::string v) { p.SetUrl(std::move(v)); }, "https://example.com/a.mp4", "file:///b"});
    }
    {
        SCOPED_TRACE("Alpha");
        Testing::ExpectViewRules<float, VideoPlayer>({VP::TargetCameraAlphaAsProperty, make,
                                                      [](VideoPlayer& p) { return p.TargetCameraAlpha(); },
                                                      [](VideoPlayer& p, float v) { p.SetTargetCameraAlpha(v); }, 0.5f, 0.25f});
    }
    {
        SCOPED_TRACE("Clip");
        Testing::ExpectViewRules<std::shared_ptr<::Engine::VideoClip>, VideoPlayer>(
            {VP::ClipAsProperty, make, [](VideoPlayer& p) { return p.Clip(); },
             [](VideoPlayer& p, std::shared_ptr<::Engine::VideoClip> v) { p.SetClip(std::move(v)); }, clipA, clipB});
    }
    {
        SCOPED_TRACE("RenderMode");
        Testing::ExpectViewRules<::Engine::VideoRenderMode, VideoPlayer>(
            {VP::RenderModeAsProperty, make, [](VideoPlayer& p) { return p.RenderMode(); },
             [](VideoPlayer& p, ::Engine::VideoRenderMode v) { p.SetRenderMode(v); }, ::Engine::VideoRenderMode::RenderTexture,
             ::Engine::VideoRenderMode::APIOnly});
    }
    // The remaining views are checked in one direction only: a write through the view must show up
    // in the player's own getter. Each view is a temporary, so the value has to be stored in the
    // player.
    Ref<VideoPlayer> player = make();
    VP::SourceAsProperty(player)->SetValue(::Engine::VideoSource::Url);
    VP::AspectRatioAsProperty(player)->SetValue(::Engine::VideoAspectRatio::Stretch);
    VP::TargetCamera3DLayoutAsProperty(player)->SetValue(::Engine::Video3DLayout::OverUnder3D);
    VP::TargetMaterialPropertyAsProperty(player)->SetValue("_Video");
    EXPECT_EQ(player->Source(), ::Engine::VideoSource::Url);
    EXPECT_EQ(player->AspectRatio(), ::Engine::VideoAspectRatio::Stretch);
    EXPECT_EQ(player->TargetCamera3DLayout(), ::Engine::Video3DLayout::OverUnder3D);
    EXPECT_EQ(player->TargetMaterialProperty(), "_Video");

    auto texture = std::make_shared<::Engine::RenderTexture>(4, 4);
    VP::TargetTextureAsProperty(player)->SetValue(texture);
    // Built once and read under two render modes. The target texture stays assigned throughout, so
    // the change from null to the texture comes from the mode alone.
    auto current = VP::TextureAsProperty(player);
    player->SetRenderMode(::Engine::VideoRenderMode::CameraFarPlane);
    EXPECT_EQ(current->Value(), nullptr) << "not rendering into a texture";
    player->SetRenderMode(::Engine::VideoRenderMode::RenderTexture);
    EXPECT_EQ(current->Value(), texture);
}

TEST_F(MediaBindingsTest, VideoPlayerNodesReachTheHeldPlayer) {
    Ref<VideoPlayer> player = Add<VideoPlayer>();
    // Remembers how many calls are already recorded, so that any made while the player was being
    // set up are left out of the comparison below.
    const std::size_t before = player->Calls().size();
    auto held = std::make_shared<StateProperty<Ref<VideoPlayer>>>(player);
    // Held and fixed targets alternate but lead to the same player, so the states build on each
    // other: play, then pause, then a stop that also ends the pause.
    EXPECT_EQ(VP::PlayAsNode(held)->Execute(), NodeStatus::Success);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(VP::PauseAsNode(player)->Execute(), NodeStatus::Success);
    EXPECT_TRUE(player->IsPaused());
    EXPECT_EQ(VP::StopAsNode(held)->Execute(), NodeStatus::Success);
    EXPECT_FALSE(player->IsPaused());
    // Compares just the calls after the remembered count. The cast is needed because iterator
    // offsets are signed while size() is not.
    EXPECT_EQ(std::vector<std::string>(player->Calls().begin() + static_cast<std::ptrdiff_t>(before), player->Calls().end()),
              (std::vector<std::string>{"Play", "Pause", "Stop"}));
    Testing::ExpectMissingTargetFailsAtAccess<VideoPlayer>([](const Arg<Ref<VideoPlayer>>& missing) {
        EXPECT_THROW(VP::PlayAsNode(missing)->Execute(), ::Engine::MissingObjectError);
        EXPECT_THROW(VP::TextureAsProperty(missing)->Value(), ::Engine::MissingObjectError);
    });
}

} // namespace
} // namespace BehaviorTree::Engine
