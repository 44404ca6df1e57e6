/*
 * Carries the loading screen from a part-filled bar to its own removal, as one sequence of actions
 * and waits. Awake detaches the screen from its scene, Inject supplies the flags, the profile and
 * the analytics command, and Build copies the references into the nodes. The steps share state
 * through the image's fill amount: one node starts a tween and a later wait reads how far it got.
 * The two analytics records are made from the profile inside their step, not when the tree is
 * built.
 */
#include "game/Sources/Runtime/Activities/Loading/LoaderBehaviorTree.h"

#include <string>
#include <utility>

#include "engine/App/Runtime.h"
#include "engine/Di/DiContainer.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/Loading/UpdateLoaderProgressBarCommand.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsEventData.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"
#include "game/Sources/Runtime/System/State/InitCallSucceeded.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodePtr;

using Client::Runtime::TreeNodes::Action;
using Client::Runtime::TreeNodes::WaitUntil;

} // namespace

void LoaderBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    m_ready = container.Resolve<NextActivityIsReadyState>();
    m_initCallSucceeded = container.Resolve<InitCallSucceeded>();
    m_analytics = container.Resolve<Analytics::SendGenericAnalyticsEventCommand>();
    m_profile = container.Resolve<PlayerProfile>();
}

void LoaderBehaviorTree::Awake() {
    Engine::GameObject& object = GetGameObject();
    // Detached first, because an object left under a parent would go with that parent. The canvas
    // is a separate and optional object, so it gets the same two calls under its own check.
    object.GetTransform().SetParent(nullptr);
    Engine::GameObject::DontDestroyOnLoad(object);
    if (m_canvas) {
        m_canvas->GetTransform().SetParent(nullptr);
        Engine::GameObject::DontDestroyOnLoad(*m_canvas);
    }
}

Analytics::AnalyticsEventData LoaderBehaviorTree::AppStartEvent() const {
    Analytics::AnalyticsEventData event(Analytics::Events::AppStart);
    event.GameType = Analytics::GameTypes::Journey;
    const Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    // Without a current runtime the time falls back to 0, so the record can still be built. The
    // payload scales it by 1000: 2.5 is sent as 2500.
    const float gameTime = runtime ? const_cast<Engine::Runtime*>(runtime)->Time().Time() : 0.0f;
    // Levels count from 0 in the profile and from 1 in the record, so level 0 is sent as round 1.
    // The timeout entry is the negated init flag: true if the init call has not succeeded by the
    // time the bar is full.
    event.Payload = Analytics::MakeAnalyticsPayload({
        {"first_startup", m_profile->SessionsCount == 1},
        {"game_time", gameTime * 1000.0f},
        {"game_round_id", m_profile->CurrentLevel() + 1},
        {"timeout", !m_initCallSucceeded->Value()},
        {"api_left", 0},
    });
    return event;
}

Analytics::AnalyticsEventData LoaderBehaviorTree::CurrencyBalanceEvent() const {
    Analytics::AnalyticsEventData event(Analytics::Events::CurrencyBalance);
    event.ArgumentType = "coins";
    event.ArgumentValue = std::to_string(m_profile->SoftCurrency());
    event.Payload = Analytics::MakeAnalyticsPayload({
        {"level", m_profile->CurrentLevel() + 1},
        {"life_balance", m_profile->PlayerLives()},
        {"powerup_hand", m_profile->HandPowerupsNumber()},
        {"powerup_shuffle", m_profile->ShufflePowerupsNumber()},
        {"powerup_hammer", m_profile->HammerPowerupsNumber()},
    });
    // The clock is read once, so the comparison and the subtraction use the same moment and the
    // span sent is above zero. With the due time passed, the key is left out instead of being sent
    // as zero.
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    const Engine::DateTime end = m_profile->InfiniteLivesDueTime();
    if (end > now) event.Payload->Set("infinite_lives", (end - now).ToString());
    return event;
}

NodePtr LoaderBehaviorTree::Build() {
    auto progress = m_progress;
    auto fill = m_fillImage;
    auto ready = m_ready;
    auto fade = m_fadeOut;
    auto canvas = m_canvas;
    Engine::Ref<Engine::GameObject> self(&GetGameObject());
    // The first wait stops at 0.29, a little under the 0.3 target, so it does not hang on a float
    // landing exactly there. At 0.1 per second the stretch from 0.3 to 0.9 takes about 6 seconds;
    // if the ready flag is already set, both waits pass at once and the tween to 1 takes over from
    // wherever the bar stands.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        Action([progress] { progress->Execute(UpdateLoaderProgressBarCommand::Input(0.3f)); }),
        WaitUntil([fill, ready] { return fill->FillAmount() > 0.29f || ready->Value(); }),
        Action([progress] { progress->Execute(UpdateLoaderProgressBarCommand::Input(0.9f, 0.1f)); }),
        WaitUntil([ready] { return ready->Value(); }),
        Action([progress] { progress->Execute(UpdateLoaderProgressBarCommand::Input(1.0f)); }),
        WaitUntil([fill] { return fill->FillAmount() == 1.0f; }),
        Action([this] {
            // These calls go through the component itself, which still exists here because its
            // object is destroyed only in the last step.
            m_analytics->Execute(AppStartEvent());
            m_analytics->Execute(CurrencyBalanceEvent());
        }),
        Action([fade] {
            // The fade is optional: without one nothing plays, and the wait that follows passes at
            // once.
            if (fade) fade->Play();
        }),
        WaitUntil([fade] { return !fade || !fade->IsPlaying(); }),
        Action([canvas] {
            if (canvas) Engine::Object::Destroy(canvas.Get());
        }),
        Action([self] {
            // This object carries the tree that is running, so its removal has to be the final
            // step.
            if (self) Engine::Object::Destroy(self.Get());
        }),
    });
}

} // namespace Client::Runtime
