/*
 * Builds the sequences behind the lives popup's choices inside the settings popup: two ways to
 * refill, closing, and going home. Both refills share one shape: the analytics event, the refill
 * itself, then the settings popup's close. Services come from Inject, while the trees they run are
 * mostly references set on the component.
 */
#include "game/Sources/Runtime/Activities/SettingsPopup/SettingsLivesPopupTrees.h"

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/SettingsPopup/SettingsPopupTrees.h"
#include "game/Sources/Runtime/System/Analytics/ScreenAnalyticsNodes.h"
#include "game/Sources/Runtime/System/Trees/RunTree.h"
#include "game/Sources/Runtime/System/Trees/Sequence.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/platform/SDK/SDK.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using TreeNodes::Sequence;
namespace Screens = Analytics::Screens;

} // namespace

void RestoreLivesFromSettingsBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

NodePtr RestoreLivesFromSettingsBehaviorTree::Build() {
    // The close stands after the refill, so a refill tree that fails ends the sequence with the
    // settings popup still open.
    return Sequence({
        Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, Screens::OutOfLives, "RestoreLivesPaid"),
        TreeNodes::RunTree(m_restoreLivesBehaviorTree, "The refill tree"),
        TreeNodes::RunTree(m_hideSettingsPopupBehaviorTree, "The settings popup's close tree"),
    });
}

void RestoreFreeLifeFromSettingsBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

NodePtr RestoreFreeLifeFromSettingsBehaviorTree::Build() {
    // The choice is made once at build, so a video that loads later does not change the event.
    // Both values are string literals, which is why the lambda can keep the bare pointer.
    const char* details = SolVendar::SDK::Ads().HasCachedRewardedVideo() ? "ad_available" : "no_ad_available";
    return Sequence({
        Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, Screens::OutOfLives, "RestoreLifeAd",
                                            [details] { return Analytics::MakeAnalyticsPayload({{"details", details}}); }),
        TreeNodes::RunTree(m_restoreFreeLifeBehaviorTree, "The free-life tree"),
        TreeNodes::RunTree(m_hideSettingsPopupBehaviorTree, "The settings popup's close tree"),
    });
}

void HideLivesPopupSettingsBehaviorTree::Awake() {
    // This only reports the gap; the component still wakes and its tree can still be built.
    if (!m_livesPopup || !m_showRestartLevelPopupBehaviorTree)
        Engine::Log::Error("HideLivesPopupSettingsBehaviorTree: the lives popup and the restart popup's show tree must both be set");
}

NodePtr HideLivesPopupSettingsBehaviorTree::Build() {
    // The lives popup is hidden before the restart popup's tree starts, so that one does not open
    // behind it.
    return Sequence({
        TreeNodes::Action([popup = m_livesPopup] { TreeNodes::SetActive(popup, false); }),
        TreeNodes::RunTree(m_showRestartLevelPopupBehaviorTree, "The restart popup's show tree"),
    });
}

void LivesPanelGoToHomeFromSettingsBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    // Unlike the trees in the classes above, the exit tree can also come from the container when
    // its reference is unset.
    Engine::ResolveIfUnset(m_exitToLobbyBehaviorTree, container);
    Engine::ResolveIfUnset(m_levelFileCommands, container);
    Engine::ResolveIfUnset(m_exitToLobbySourceState, container);
    Engine::ResolveIfUnset(m_assetSceneLoader, container);
}

NodePtr LivesPanelGoToHomeFromSettingsBehaviorTree::Build() {
    // The save must precede the exit, while the level is still there to be written. The exit step
    // takes its source along with the tree, and the popup's scene is unloaded only after that
    // step.
    return Sequence({
        SettingsPopupNodes::SaveLevel(m_levelFileCommands),
        SettingsPopupNodes::ExitToLobby(m_exitToLobbySourceState, LevelExitSource::NoLives, m_exitToLobbyBehaviorTree),
        SettingsPopupNodes::Unload(m_assetSceneLoader),
    });
}

} // namespace Client::Runtime
