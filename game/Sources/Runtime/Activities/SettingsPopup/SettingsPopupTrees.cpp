/*
 * Defines what the settings popup's buttons do, each as a sequence of nodes. Inject first fills
 * the services still unset, then Build captures them by value in the nodes, so a service assigned
 * after Build does not reach an already built sequence. The flows that leave the popup put the
 * unload last, because it takes away the scene these trees live in. The support and copy flows
 * keep the popup open.
 */
#include "game/Sources/Runtime/Activities/SettingsPopup/SettingsPopupTrees.h"

#include <stdexcept>

#include "engine/App/Clipboard.h"
#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Shared/Settings/SettingsPopupNames.h"
#include "game/Sources/Runtime/System/Analytics/ScreenAnalyticsNodes.h"
#include "game/Sources/Runtime/System/SDK/SVSDKBT.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "game/Sources/Runtime/System/Trees/Sequence.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Extensions/Loops/BT.h"
#include "packages/platform/SDK/SDK.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using TreeNodes::Sequence;
namespace Screens = Analytics::Screens;

} // namespace


// ResolveIfUnset leaves a service that is already set, so one assigned before injection wins over
// the container's. The other Inject methods here follow the same rule.
void HideSettingsPopupBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_assetSceneLoader, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

// The analytics step comes first, while the popup and its tree still exist; the unload ends the
// flow.
NodePtr HideSettingsPopupBehaviorTree::Build() {
    return Sequence({
        Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, Screens::Settings, "Close"),
        SettingsPopupNodes::Unload(m_assetSceneLoader),
    });
}

void OpenApplicationSettingsBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_assetSceneLoader, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

NodePtr OpenApplicationSettingsBehaviorTree::Build() {
    // Read while the tree is built and not at the press. The payload takes both of its values from
    // this one reading, and "to" is simply the opposite of "from", not a result read back from the
    // system's settings.
    const bool authorized = SVSDKBT::PushNotifications::PermissionStatusProperty()->Value() ==
                            SVSDKBT::PushNotifications::PermissionStatus::Authorized;
    return Sequence({
        TreeNodes::Action([] { SolVendar::SDK::PushNotifications().OpenNativeNotificationSettings(); }),
        Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, Screens::Settings, "notifications",
                                            [authorized] {
                                                return Analytics::MakeAnalyticsPayload(
                                                    {{"from", authorized ? "on" : "off"}, {"to", authorized ? "off" : "on"}});
                                            }),
        SettingsPopupNodes::Unload(m_assetSceneLoader),
    });
}

void OpenSupportBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_supportDesk, container);
}

NodePtr OpenSupportBehaviorTree::Build() {
    // One node writes this reference and a later node reads it, both after Build has returned, so
    // it lives on the heap and the two lambdas share it.
    auto desk = std::make_shared<Engine::Ref<Engine::GameObject>>();
    return Sequence({
        TreeNodes::Action([support = m_supportDesk] {
            // A missing desk is logged and does not stop the flow. The view is then hidden for the
            // delay, the lookup normally finds no window, and the view is shown again, so the
            // player is not left with an empty popup.
            if (support) support->OpenSupport();
            else Engine::Log::Error("The support button has no support desk");
        }),
        TreeNodes::Action([view = m_view] { TreeNodes::SetActive(view, false); }),
        BehaviorTree::BT::Wait(LookUpDelayMs),
        TreeNodes::Action([desk] {
            // Assigned in both cases, so a window found in an earlier run cannot remain here. An
            // empty reference ends the wait below at once; a found one holds it until the window's
            // object is destroyed and the reference turns empty.
            const Engine::Ref<SupportDeskView> found = Engine::SceneManager::Current().FindObjectOfType<SupportDeskView>(true);
            *desk = found ? Engine::Ref<Engine::GameObject>(&found->GetGameObject()) : Engine::Ref<Engine::GameObject>();
        }),
        std::make_shared<BehaviorTree::UntilSuccess>(TreeNodes::Condition([desk] { return !*desk; })),
        TreeNodes::Action([view = m_view] { TreeNodes::SetActive(view, true); }),
    });
}

void CopyInstallIdToBufferBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

NodePtr CopyInstallIdToBufferBehaviorTree::Build() {
    return Sequence({
        TreeNodes::Action([text = m_userIdText] {
            // The label's text is read at the press and not at build, so it copies what the label
            // shows at that moment. Without a label the clipboard is left as it is.
            if (text) Engine::Runtime::Current().Local<Engine::Clipboard>().SetText(text->GetText());
        }),
        Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, Screens::Settings, "copy_install_id"),
    });
}

// The exit tree is resolved from the container like the services, so this tree depends on the
// level's context being the parent of the popup's.
void SettingPopupGoToLobbyBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_exitToLobbyBehaviorTree, container);
    Engine::ResolveIfUnset(m_levelFileCommands, container);
    Engine::ResolveIfUnset(m_levelAnalytics, container);
    Engine::ResolveIfUnset(m_exitToLobbySourceState, container);
    Engine::ResolveIfUnset(m_gameModeState, container);
    Engine::ResolveIfUnset(m_assetSceneLoader, container);
    Engine::ResolveIfUnset(m_sendGenericAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

// The level is saved before the exit begins, while its state is still there to be written. The
// exit runs on its own instruction, so the steps after it do not wait for the lobby, and unloading
// the popup at the end does not cut it short.
NodePtr SettingPopupGoToLobbyBehaviorTree::Build() {
    return Sequence({
        SettingsPopupNodes::SaveLevel(m_levelFileCommands),
        SettingsPopupNodes::ExitToLobby(m_exitToLobbySourceState, LevelExitSource::PressHome, m_exitToLobbyBehaviorTree),
        Analytics::ScreenNodes::Shown(m_sendGenericAnalyticsEventCommand, m_gameModeState, Screens::Lobby, "Level_Press_Home"),
        Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, Screens::Settings, "Home"),
        TreeNodes::Action([analytics = m_levelAnalytics] {
            // Without level analytics no game end is sent, and the unload still follows.
            if (analytics) SendLevelAnalytics([&] { analytics->SendGameEnd(LevelEndReason::Discontinue); });
        }),
        SettingsPopupNodes::Unload(m_assetSceneLoader),
    });
}

} // namespace Client::Runtime
