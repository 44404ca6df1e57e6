/*
 * Builds the streak tutorial as one flat sequence whose button steps share a Lift: the early steps
 * store the canvas and raycaster they add, and the later ones destroy what was stored. The profile
 * and the button reference are copied while the tree is built, so both must be set before then.
 */
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/StreakTutorialBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/LobbyTutorialTrees.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "engine/App/FrameTime.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

namespace {

// The components the tree adds to the streak button, kept between its steps.
struct Lift {
    // Set once in Build. The two references below stay empty until their adding steps run; without
    // a button they remain empty, which turns the later sorting and destroying steps into no-ops.
    Engine::Ref<Engine::GameObject> button;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::GraphicRaycaster> raycaster;

    // Both adding steps call this, so a missing button is logged twice in one run.
    Engine::GameObject* Button() const {
        Engine::GameObject* live = button.Get();
        if (!live) Engine::Log::Warning("The streak tutorial has no streak button; the step is skipped");
        return live;
    }
};

// Running in the frame it starts, Success in the next one.
class NextFrame final : public BehaviorTree::BehaviorAction {
public:
    // Started in frame 120, Execute gives Running while the count is 120 and Success from 121 on.
    void OnStart() override { m_started = Engine::FrameTime::Current().FrameCount(); }
    BehaviorTree::NodeStatus Execute() override {
        return Engine::FrameTime::Current().FrameCount() > m_started ? BehaviorTree::NodeStatus::Success : BehaviorTree::NodeStatus::Running;
    }

private:
    int m_started = 0;
};

} // namespace

void StreakTutorialBehaviorTree::Inject(Engine::DiContainer& container) {
    LobbyTutorialBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

BehaviorTree::NodePtr StreakTutorialBehaviorTree::Build() {
    using TreeNodes::Action;
    // Held by shared pointer because the steps run after Build has returned, and each must see
    // what the earlier ones wrote.
    const auto lift = std::make_shared<Lift>();
    lift->button = m_streakButton;
    const std::shared_ptr<PlayerProfile> profile = m_playerProfile;
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        Funnel("Tutorial_Streak_Unlock_Start", "Lobby"),
        Action([profile] { Engine::Deref(profile, "m_playerProfile").StreakTutorialStarted = true; }),
        Pointer(true),
        Action([lift] {
            if (Engine::GameObject* button = lift->Button()) lift->canvas = button->AddComponent<Engine::Canvas>();
        }),
        Action([lift] {
            if (lift->canvas) lift->canvas->SetOverrideSorting(true);
        }),
        Action([lift] {
            // The feature column's own canvas has sorting order 5, so 100 puts the button above
            // its neighbours there.
            if (lift->canvas) lift->canvas->SetSortingOrder(ButtonSortingOrder);
        }),
        Action([lift] {
            if (Engine::GameObject* button = lift->Button()) lift->raycaster = button->AddComponent<Engine::GraphicRaycaster>();
        }),
        WaitLoaded(TutorialScenes::Streak),
        Action([profile] { Engine::Deref(profile, "m_playerProfile").StreakTutorialShown = true; }),
        Action([lift] {
            // The raycaster goes before the canvas it was added beside; the NextFrame step after
            // this one keeps the two destructions out of the same frame.
            if (lift->raycaster) Engine::Object::Destroy(lift->raycaster.Get());
        }),
        std::make_shared<NextFrame>(),
        Action([lift] {
            if (lift->canvas) Engine::Object::Destroy(lift->canvas.Get());
        }),
        Funnel("Tutorial_Streak_Unlock_Complete", "Streak_Popup"),
        Pointer(false),
        WaitUnloaded(TutorialScenes::Streak),
    });
}

} // namespace Client::Runtime
