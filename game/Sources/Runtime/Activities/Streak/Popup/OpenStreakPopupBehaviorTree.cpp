/*
 * Builds the sequence that opens the streak popup from the lobby: two analytics events, the tap
 * effect, the scene load, then the change from the lobby's sound to the popup's music and
 * ambience. Execute returns the nodes without running them.
 */
#include "game/Sources/Runtime/Activities/Streak/Popup/OpenStreakPopupBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/System/Analytics/ScreenAnalyticsNodes.h"
#include "game/Sources/Runtime/System/Scenes/OpenScenes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

namespace {

using Sfx = PlayOneShotEffect::SoundEffect;
constexpr const char* PopupScene = "StreakPopup";

using Client::Runtime::TreeNodes::Action;

} // namespace

BehaviorTree::NodePtr OpenStreakPopupBehaviorTree::Execute() {
    // Copied and captured by value, so the steps share ownership of the player and do not reach
    // back into this object.
    const auto player = m_playOneShotEffect;
    // The list's arguments are evaluated here: the loader is dereferenced and LoadScene called
    // before the first step runs.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        Analytics::ScreenNodes::Shown(m_sendGenericAnalyticsEventCommand, nullptr, Analytics::Screens::StreakPopup, "Lobby"),
        Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, "Lobby", "OpenStreak"),
        Action([tap = m_tapEffect] {
            if (tap) tap->Play();
        }),
        OpenScenes::LoadUnlessOpen(PopupScene,
                                   Engine::Deref(m_sceneLoader, "m_sceneLoader").LoadScene(PopupScene)),
        player ? player->StopLobbyAmbient() : Action([] {}),
        Action([player] {
            if (player) player->Play(Sfx::StreakMusic);
        }),
        Action([player] {
            if (player) player->Play(Sfx::StreakAmbience);
        }),
    });
}

} // namespace Client::Runtime
