#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Media/Animator.h"
#include "engine/Media/NavMeshAgent.h"
#include "engine/Media/ParticleSystem.h"
#include "engine/Media/PositionConstraint.h"
#include "engine/Media/SkeletonAnimation.h"
#include "engine/Media/VideoPlayer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "tests/engine/App/EngineTest.h"

namespace Engine::Testing {
namespace {

struct StandInTest : EngineTest {
    Scene scene = runtime.Scenes().CreateScene("StandIns");
};

TEST_F(StandInTest, AnimatorKeepsParametersAndRecordsCalls) {
    Animator& animator = GameObject::Create("Door").AddComponent<Animator>();
    animator.SetBool("Open", true);
    animator.SetFloat("Speed", 1.5f);
    animator.SetInteger("Stage", 3);
    animator.SetTrigger("Shake");
    EXPECT_TRUE(animator.GetBool("Open"));
    EXPECT_EQ(animator.GetFloat("Speed"), 1.5f);
    EXPECT_EQ(animator.GetInteger("Stage"), 3);
    EXPECT_TRUE(animator.IsTriggerSet("Shake"));
    EXPECT_FALSE(animator.GetBool("Unknown"));
    animator.ResetTrigger("Shake");
    EXPECT_FALSE(animator.IsTriggerSet("Shake"));
    EXPECT_EQ(animator.Calls(), (std::vector<std::string>{"SetBool Open true", "SetFloat Speed 1.5", "SetInteger Stage 3",
                                                          "SetTrigger Shake", "ResetTrigger Shake"}));
}

TEST_F(StandInTest, ParticleSystemsPlayForTheirDurationAndLetParticlesDie) {
    GameObject& burst = GameObject::Create("Burst");
    ParticleSystem& parent = burst.AddComponent<ParticleSystem>();
    ParticleSystem& child = GameObject::Create("Sparks", &burst.GetTransform()).AddComponent<ParticleSystem>();
    for (ParticleSystem* p : {&parent, &child}) {
        p->main.loop = false;
        p->main.duration = 1.0f;
        p->main.startLifetime = 0.5f;
    }
    parent.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear); // played on awake
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    driver.StepFor(std::chrono::milliseconds(1100));
    EXPECT_FALSE(parent.IsEmitting());
    EXPECT_TRUE(parent.IsPlaying()); // its last particles still live
    driver.StepFor(std::chrono::milliseconds(500));
    EXPECT_FALSE(parent.IsPlaying());
    EXPECT_FALSE(child.IsPlaying());

    parent.main.loop = true;
    parent.Play(false);
    driver.StepFor(std::chrono::seconds(3));
    EXPECT_TRUE(parent.IsEmitting());
    EXPECT_FALSE(child.IsPlaying());
    parent.Stop(false);
    EXPECT_FALSE(parent.IsEmitting());
    EXPECT_TRUE(parent.IsPlaying());
}

TEST_F(StandInTest, SkeletonTracksCompleteAndQueue) {
    auto data = std::make_shared<SkeletonData>();
    data->animationDurations = {{"idle", 0.5f}, {"win", 1.0f}};
    SkeletonAnimation& skeleton = GameObject::Create("Mascot").AddComponent<SkeletonAnimation>(data);
    std::vector<std::string> completed;
    skeleton.AnimationState().Complete.Connect([&](TrackEntry& e) { completed.push_back(e.Animation()); }).Detach();
    auto win = skeleton.AnimationState().SetAnimation(0, "win", false);
    skeleton.AnimationState().AddAnimation(0, "idle", true, 0.0f);
    driver.StepFor(std::chrono::milliseconds(1050));
    EXPECT_EQ(completed, std::vector<std::string>{"win"});
    EXPECT_EQ(win->Completions(), 1);
    EXPECT_EQ(skeleton.AnimationState().GetCurrent(0)->Animation(), "idle");
    driver.StepFor(std::chrono::milliseconds(1000)); // two loops of idle
    EXPECT_EQ(completed, (std::vector<std::string>{"win", "idle", "idle"}));
    skeleton.Skeleton().SetSkin("gold");
    skeleton.Skeleton().SetToSetupPose();
    EXPECT_EQ(skeleton.Skeleton().Skin(), "gold");
    EXPECT_EQ(skeleton.Skeleton().SetupPoseResets(), 1);
}

// Initialize sets the skeleton up once; with overwrite again, dropping what the tracks held.
TEST_F(StandInTest, SkeletonInitializeStartsAFreshStateOnlyWhenAskedTo) {
    SkeletonGraphic& skeleton = GameObject::Create("Hexidents").AddComponent<SkeletonGraphic>(std::make_shared<SkeletonData>());
    skeleton.Initialize(false);
    skeleton.AnimationState().SetAnimation(0, "idle", true);
    skeleton.AnimationState().SetTimeScale(2.0f);
    skeleton.Initialize(false);
    EXPECT_TRUE(skeleton.AnimationState().GetCurrent(0)) << "a second plain call keeps the state";
    skeleton.Initialize(true);
    EXPECT_FALSE(skeleton.AnimationState().GetCurrent(0));
    EXPECT_FLOAT_EQ(skeleton.AnimationState().TimeScale(), 1.0f);
    EXPECT_EQ(skeleton.Skeleton().SetupPoseResets(), 2);
    EXPECT_EQ(skeleton.AnimationState().Calls(), (std::vector<std::string>{"Initialize", "SetAnimation 0 idle loop", "Initialize"}));
}

TEST_F(StandInTest, NavigationConstraintAndVideoKeepWhatIsWritten) {
    NavMesh::ResetSettings();
    int small = NavMesh::CreateSettings("Small").agentTypeID;
    EXPECT_EQ(NavMesh::GetSettingsCount(), 2);
    EXPECT_EQ(NavMesh::GetSettingsNameFromID(small), "Small");
    EXPECT_EQ(NavMesh::GetSettingsByIndex(1).agentTypeID, small);
    EXPECT_THROW(NavMesh::GetSettingsByIndex(2), ArgumentOutOfRangeError);
    NavMeshAgent& agent = GameObject::Create("Racer").AddComponent<NavMeshAgent>();
    EXPECT_TRUE(agent.SetDestination({3, 0, 4}));
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), 5.0f);
    EXPECT_EQ(agent.Path()->corners.size(), 2u);
    agent.SetIsOnNavMesh(false);
    EXPECT_FALSE(agent.SetDestination({9, 9, 9}));
    EXPECT_EQ(agent.Destination(), (Vector3{3, 0, 4}));
    NavMesh::ResetSettings();

    GameObject& target = GameObject::Create("Target");
    PositionConstraint& constraint = GameObject::Create("Follower").AddComponent<PositionConstraint>();
    constraint.AddSource({Ref<Transform>(&target.GetTransform()), 1.0f});
    constraint.SetSource(0, {Ref<Transform>(&target.GetTransform()), 0.25f});
    EXPECT_EQ(constraint.GetSource(0).weight, 0.25f);
    EXPECT_THROW(constraint.SetSource(1, {}), ArgumentOutOfRangeError);

    VideoPlayer& video = GameObject::Create("Video").AddComponent<VideoPlayer>();
    video.SetSource(VideoSource::Url);
    video.SetUrl("https://example.invalid/intro.mp4");
    video.SetTargetCameraAlpha(0.5f);
    video.Pause();
    EXPECT_EQ(video.Url(), "https://example.invalid/intro.mp4");
    EXPECT_EQ(video.TargetCameraAlpha(), 0.5f);
    EXPECT_TRUE(video.IsPaused());
    EXPECT_EQ(video.GetTexture(), nullptr);
    auto texture = std::make_shared<RenderTexture>(64, 64);
    video.SetRenderMode(VideoRenderMode::RenderTexture);
    video.SetTargetTexture(texture);
    EXPECT_EQ(video.GetTexture(), texture);
    EXPECT_EQ(video.Calls(), (std::vector<std::string>{"Play", "Pause"})); // played on awake
}

} // namespace
} // namespace Engine::Testing
