/*
 * Builds the streak path by hand: templates for small points and milestones, the mark of the first
 * point, an installer that binds the points factory, and the layout command that uses it.
 * `Running` puts a streak into the profile, `create->Execute()` then turns it into points, and the
 * accessors at the end read those points by progress. Provider and profile come from the base
 * fixture and are shared by the layout command and the commands inside the milestone template, so
 * they all work on the same streak.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Media/Collider.h"
#include "engine/Render/Camera.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/Image.h"
#include "game/Sources/Runtime/Activities/Streak/Path/CreateStreakPointsCommand.h"
#include "game/Sources/Runtime/Activities/Streak/Path/InitStreakPointBigCommand.h"
#include "game/Sources/Runtime/Activities/Streak/Path/InitStreakPointBigRewardLabelCommand.h"
#include "game/Sources/Runtime/Activities/Streak/Path/ShowStreakPointRewardLabelBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakInstaller.h"
#include "game/Sources/Runtime/System/Input/ColliderTapRunner.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/game/Sources/Runtime/Activities/Streak/StreakFixture.h"

namespace Client::Runtime::Testing {

// The streak path's pieces in a scene of their own: the two point templates (active, under an
// inactive holder), the first point, the points' parent and the layout command over the
// factory the installer binds. The milestone template's anchors sit one unit below (prev) and
// above (next) its centre, left and right at x ∓ 1; it holds `hexidents` hexidents. Rewards of
// milestone T are {"coins": 10·T} unless a test configures others.
struct StreakPathScene : StreakFixture {
    Engine::Scene scene = runtime.Scenes().CreateScene("StreakPopup");
    std::shared_ptr<RewardsIcons> icons = std::make_shared<RewardsIcons>();
    // The plain pointers here do not own their objects; the constructor sets them before anything
    // reads them.
    Engine::GameObject* holder = nullptr;
    Engine::GameObject* cameraContainer = nullptr;
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<StreakPointView> smallTemplate;
    Engine::Ref<StreakPointBigView> bigTemplate;
    Engine::Ref<StreakPointView> firstPoint;
    Engine::GameObject* pointsParent = nullptr;
    Engine::GameObject* firstMark = nullptr;
    Engine::Ref<StreakPointsState> points;
    Engine::Ref<CreateStreakPointsCommand> create;
    // Counts the streaks made so far, to give each its own id.
    int streaks = 0;

    explicit StreakPathScene(int hexidents = 4) {
        // Comes before any object is created, so that the objects below belong to this scene.
        runtime.Scenes().SetActiveScene(scene);
        // Covers the ids the tests can use as rewards; the sprites differ only in name, which is
        // enough to tell them apart.
        for (const char* id : {"coins", "powerup_shuffle", "powerup_hammer", "powerup_hand", "infinite_life"})
            icons->Icons.push_back({id, Engine::Sprite::CreateRegularPolygon(6, 1.0f, 30.0f, id)});
        cameraContainer = &Engine::GameObject::Create("CameraContainer");
        cameraContainer->GetTransform().SetPosition({0.5f, 8.0f, -10.0f});
        // The camera hangs under the container, so moving the container moves the view. It also
        // has to exist before the milestone template is made, whose tap runner is given this
        // camera.
        camera = Engine::GameObject::Create("StreakCamera", &cameraContainer->GetTransform()).AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(10.0f);
        holder = &Engine::GameObject::Create("Templates");
        // Switched off before the templates go in: they are never active in the hierarchy, while
        // their own flag stays on, so a copy under an active parent shows at once.
        holder->SetActive(false);
        smallTemplate = MakePoint("StreakPoint", &holder->GetTransform());
        bigTemplate = MakeMilestone(hexidents);

        firstMark = &Engine::GameObject::Create("FirstPointMark");
        // The tests measure heights from this mark: with y at -3, a height of 18.2 above it is
        // 15.2 in the scene.
        firstMark->GetTransform().SetPosition({0.5f, -3.0f, 0.0f});
        pointsParent = &Engine::GameObject::Create("StreakPoints");
        firstPoint = MakePoint("FirstPoint", &pointsParent->GetTransform());
        // Starts hidden; the layout command is given this object as the first point instead of
        // making one from a template.
        firstPoint->GetGameObject().SetActive(false);

        Engine::GameObject& logic = Engine::GameObject::Create("Path");
        auto& installer = logic.AddComponent<StreakInstaller>();
        // Both templates must be set before `InstallBindings`, and the factory can be resolved
        // from the container only after it.
        installer.m_streakPointView = smallTemplate;
        installer.m_streakPointBigView = bigTemplate;
        installer.InstallBindings(*scene.Container());
        points = logic.AddComponent<StreakPointsState>();
        create = logic.AddComponent<CreateStreakPointsCommand>();
        create->m_streaksConfigurationProvider = provider;
        create->m_streakPointsFactory = scene.Container()->Resolve<IStreakPointsFactory>();
        create->m_playerProfile = profile;
        create->m_streakPointsParent = pointsParent->GetTransform();
        create->m_firstPointTransform = firstMark->GetTransform();
        create->m_firstStreakPoint = firstPoint;
        create->m_streakPointsState = points;
    }

    // Gives a point the two parts its view needs, a sprite and a jump point 0.3 above its centre.
    // It serves both the template under the holder and the first point, which stands directly in
    // the scene.
    static Engine::Ref<StreakPointView> MakePoint(const std::string& name, Engine::Transform* parent) {
        Engine::GameObject& object = Engine::GameObject::Create(name, parent);
        auto& view = object.AddComponent<StreakPointView>();
        view.m_spriteRenderer = object.AddComponent<Engine::SpriteRenderer>();
        Engine::GameObject& jump = Engine::GameObject::Create("JumpPoint", &object.GetTransform());
        jump.GetTransform().SetLocalPosition({0.0f, 0.3f, 0.0f});
        view.m_jumpPoint = jump.GetTransform();
        return view;
    }

    // The position is local to the parent, so everything built with it moves along with a copied
    // template.
    static Engine::Ref<Engine::GameObject> Child(Engine::GameObject& parent, const std::string& name, Engine::Vector3 at = {}) {
        Engine::GameObject& child = Engine::GameObject::Create(name, &parent.GetTransform());
        child.GetTransform().SetLocalPosition(at);
        return child;
    }

    // Reads `holder`, `camera`, `provider`, `profile` and `icons`, all of which must be set before
    // the call. The references between the view, its commands and its children stay inside this
    // one object, except for those shared services and the camera.
    Engine::Ref<StreakPointBigView> MakeMilestone(int hexidents) {
        Engine::GameObject& object = Engine::GameObject::Create("StreakPointBig", &holder->GetTransform());
        auto& view = object.AddComponent<StreakPointBigView>();
        view.m_spriteRenderer = object.AddComponent<Engine::SpriteRenderer>();
        view.m_jumpPoint = Child(object, "JumpPoint", {0.0f, 0.3f, 0.0f})->GetTransform();
        view.m_doneStreakPoint = Child(object, "Done");
        view.m_undoneStreakPoint = Child(object, "Undone");
        view.m_closedChestsObject = Child(object, "ClosedChests");
        view.m_openedChestsObject = Child(object, "OpenedChests");
        // Three chests of each kind, in matching order, so that index k names the same tier in the
        // closed and the opened list.
        for (int tier = 0; tier < 3; ++tier) {
            view.m_closedChests.push_back(Child(*view.m_closedChestsObject, "Closed" + std::to_string(tier)));
            view.m_openedChests.push_back(Child(*view.m_openedChestsObject, "Opened" + std::to_string(tier)));
        }
        // The anchors for the neighbouring points: the previous side has a centre besides left and
        // right, the next side has only left and right.
        view.m_prevPointCenter = Child(object, "PrevCenter", {0.0f, -1.0f, 0.0f})->GetTransform();
        view.m_prevPointLeft = Child(object, "PrevLeft", {-1.0f, -1.0f, 0.0f})->GetTransform();
        view.m_prevPointRight = Child(object, "PrevRight", {1.0f, -1.0f, 0.0f})->GetTransform();
        view.m_nextPointLeft = Child(object, "NextLeft", {-1.0f, 1.0f, 0.0f})->GetTransform();
        view.m_nextPointRight = Child(object, "NextRight", {1.0f, 1.0f, 0.0f})->GetTransform();
        for (int i = 0; i < hexidents; ++i) {
            Engine::Ref<Engine::GameObject> hexident = Child(object, "Hexident" + std::to_string(i));
            // The hexident as a whole starts hidden. Inside it the idle figure is on and the
            // flying one off, the state the flight tests read as "not taken off".
            hexident->SetActive(false);
            auto& hexidentView = hexident->AddComponent<StreakPointHexidentView>();
            hexidentView.m_idleHexident = Child(*hexident, "Idle");
            hexidentView.m_flyHexident = Child(*hexident, "Fly");
            hexidentView.m_flyHexident->SetActive(false);
            // Each hexident has a flight effect of its own, so that neighbours can fly to
            // different sides at the same time.
            hexidentView.m_flyEffect = Child(*hexident, "Flight")->AddComponent<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect>();
            view.m_hexidents.push_back(hexidentView);
        }
        view.m_levelTexts.push_back(Child(object, "Level")->AddComponent<Engine::TextLabel>());
        // Two flags on one milestone, both with a complete and an uncomplete picture.
        for (int i = 0; i < 2; ++i) {
            Engine::Ref<Engine::GameObject> flag = Child(object, "Flag" + std::to_string(i));
            auto& flagView = flag->AddComponent<StreakPointFlagView>();
            flagView.m_completeLevel = Child(*flag, "Complete");
            flagView.m_uncompleteLevel = Child(*flag, "Uncomplete");
            view.m_streakPointFlagViews.push_back(flagView);
        }
        auto& init = object.AddComponent<InitStreakPointBigCommand>();
        init.m_streaksConfigurationProvider = provider;
        init.m_playerProfile = profile;
        // View and command refer to each other: the command dresses this view, and the view is
        // where others find the command.
        init.m_streakPointBigView = view;
        view.m_initStreakPointBigCommand = init;

        Engine::Ref<Engine::GameObject> rewards = Child(object, "Rewards");
        Engine::Ref<Engine::GameObject> itemObject = Child(object, "RewardItem");
        // The reward item stays inactive and outside the "Rewards" parent that the label command
        // is given next to it.
        itemObject->SetActive(false);
        auto& item = itemObject->AddComponent<StreakRewardItemView>();
        item.m_icon = Child(*itemObject, "Icon")->AddComponent<Engine::Image>();
        item.m_amount = Child(*itemObject, "Amount")->AddComponent<Engine::TextLabel>();
        item.m_rewardParent = Child(*itemObject, "Parent");
        item.m_rewardParent->SetActive(false);
        auto& labels = object.AddComponent<InitStreakPointBigRewardLabelCommand>();
        labels.m_streaksConfigurationProvider = provider;
        labels.m_streakRewardItemView = item;
        labels.m_rewardsParent = rewards->GetTransform();
        labels.m_rewardsIcons = icons;
        view.m_initStreakPointBigRewardLabelCommand = labels;

        auto& collider = object.AddComponent<Engine::BoxCollider>();
        // Two units wide and high, so the tap area reaches exactly to the anchors at -1 and 1.
        collider.SetSize({2.0f, 2.0f, 1.0f});
        Engine::Ref<Engine::GameObject> tooltip = Child(object, "Tooltip");
        Engine::Ref<Engine::GameObject> tooltipContainer = Child(object, "TooltipContainer");
        // Tooltip and container start hidden, so a test that sees them active knows that the tree
        // has shown them.
        tooltip->SetActive(false);
        tooltipContainer->SetActive(false);
        auto& tree = object.AddComponent<ShowStreakPointRewardLabelBehaviorTree>();
        tree.m_disableCache = true;
        tree.m_playerProfile = profile;
        tree.m_streakPointView = view;
        tree.m_tooltip = tooltip;
        tree.m_container = tooltipContainer;
        auto& tap = object.AddComponent<ColliderTapRunner>();
        // The runner connects a tap to the tree: it gets the collider to hit, the camera to look
        // through and the instruction with which to run the tree.
        tap.m_tree = tree;
        tap.m_collider = collider;
        tap.m_camera = camera;
        // The field holds the base type, so the reference is made explicitly from the address of
        // the new component.
        tap.m_runInstruction = Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction>(
            &object.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>());
        return view;
    }

    // A joined streak of the milestones with `wins` wins and `shown` as the progress shown last.
    void Running(const std::vector<std::pair<int, RewardsMap>>& milestones, int wins, int shown) {
        StreakConfiguration c = Rotating("path" + std::to_string(++streaks));
        // Empties the milestones that `Rotating` has set, so that exactly the given ones remain.
        c.WinStreak = {};
        for (const auto& [target, rewards] : milestones) c.WinStreak.Set(target, rewards);
        // Named with its type because the overloads here hide the base version. It creates the
        // record, so the shown progress can be set only after it; setting that below the wins
        // gives a move something to show.
        StreakFixture::Running(c, wins);
        Record().SetPrevProgress(shown);
    }
    void Running(const std::vector<int>& targets, int wins, int shown) {
        std::vector<std::pair<int, RewardsMap>> milestones;
        // Targets 3, 6 and 10 are worth 30, 60 and 100 coins.
        for (int target : targets) milestones.emplace_back(target, RewardsMap{{"coins", 10 * target}});
        Running(milestones, wins, shown);
    }

    // The index is the number of wins, with the first point at 0. The path has to be laid out
    // first.
    StreakPointView& Point(int index) const { return *(*points)[index]; }
    // A cast to a reference throws `std::bad_cast` for an ordinary point: on a path with
    // milestones 3, 6 and 10, `Milestone(4)` ends the test with an exception instead of returning
    // a wrong view.
    StreakPointBigView& Milestone(int target) const { return dynamic_cast<StreakPointBigView&>(Point(target)); }
    Engine::Vector3 F() const { return firstMark->GetTransform().Position(); }
    int Count() const { return points->Count()->Value(); }
};

} // namespace Client::Runtime::Testing
