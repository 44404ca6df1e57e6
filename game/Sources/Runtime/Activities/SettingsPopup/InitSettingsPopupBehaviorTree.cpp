/*
 * Builds the sequence that writes the popup's texts and switches its paired looks. Build copies
 * references and services into the steps; the switches, game mode, level and push status are read
 * when a step runs, while the three texts are fixed at build. Looks covers the plain yes-or-no
 * pairs; the field groups and the notifications have steps of their own because they have a third
 * object or a third outcome.
 */
#include "game/Sources/Runtime/Activities/SettingsPopup/InitSettingsPopupBehaviorTree.h"

#include <string>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Shared/Settings/SettingsPopupNames.h"
#include "game/Sources/Runtime/System/Haptic/HapticService.h"
#include "game/Sources/Runtime/System/SDK/SVSDKBT.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/platform/SDK/SDK.h"

namespace Client::Runtime {

namespace {

using Engine::GameObject;
using Engine::Ref;

// Shows `active` and hides `locked` exactly when `on()` holds.
BehaviorTree::NodePtr Looks(Ref<GameObject> active, Ref<GameObject> locked, std::function<bool()> on) {
    // The condition is evaluated once per run, so both objects follow the same reading and never
    // end up in the same state through this step.
    return TreeNodes::Action([active, locked, on = std::move(on)] {
        const bool value = on();
        TreeNodes::SetActive(active, value);
        TreeNodes::SetActive(locked, !value);
    });
}

BehaviorTree::NodePtr Write(Ref<Engine::TextLabel> label, std::string text) {
    // The text is stored in the step, so running the step again writes the same string until the
    // tree is built anew.
    return TreeNodes::Action([label, text = std::move(text)] {
        if (label) label->SetText(text);
    });
}

} // namespace

void InitSettingsPopupBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    // The list holds pointers so that Remap rewrites the fields themselves. A new object reference
    // must be added here, or a clone keeps the reference it copied from its source.
    for (Ref<GameObject>* object :
         {&m_gameFieldSettings, &m_lobbyField1Settings, &m_lobbyField2Settings, &m_retryAdsIcon, &m_retryLivesIcon, &m_homeButtonActive,
          &m_homeButtonLocked, &m_notificationsButtonActive, &m_notificationsButtonLocked, &m_hapticsButtonActive, &m_hapticsButtonLocked,
          &m_musicButtonActive, &m_musicButtonLocked, &m_soundsButtonActive, &m_soundsButtonLocked})
        map.Remap(*object);
    map.Remap(m_versionText);
    map.Remap(m_playerIdText);
    map.Remap(m_userIdText);
}

void InitSettingsPopupBehaviorTree::Inject(Engine::DiContainer& container) {
    // The base class is injected first; after that only empty fields are resolved, so a service
    // assigned beforehand stays in place.
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_gameModeState, container);
    Engine::ResolveIfUnset(m_settingsState, container);
}

// For example, a daily challenge with the level scene loaded, current level 5 and push Denied
// shows the ad icon, the level's group, the active home button and the locked notifications look.
BehaviorTree::NodePtr InitSettingsPopupBehaviorTree::Build() {
    using Status = SVSDKBT::PushNotifications::PermissionStatus;
    SolVendar::GameServer::GameServer& server = SolVendar::SDK::GameServer();
    // The steps hold these copies, so changing a field after the build does not reach them. A
    // missing service counts as false: without a profile the home button is locked, without a game
    // mode the life icon shows.
    const auto mode = m_gameModeState;
    const auto profile = m_playerProfile;
    const auto settings = m_settingsState;
    // The property itself is captured, not its value, so a permission changed after the build is
    // seen on the next run of the step.
    const auto push = SVSDKBT::PushNotifications::PermissionStatusProperty();
    const Ref<GameObject> game = m_gameFieldSettings, lobby1 = m_lobbyField1Settings, lobby2 = m_lobbyField2Settings;
    const Ref<GameObject> notificationsOn = m_notificationsButtonActive, notificationsOff = m_notificationsButtonLocked;
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        Write(m_userIdText, server.InstallId()),
        Looks(m_retryAdsIcon, m_retryLivesIcon, [mode] { return mode && mode->Value() == GameMode::DailyChallenge; }),
        TreeNodes::Action([game, lobby1, lobby2] {
            // A single reading drives both groups, so the level's group and the first lobby group
            // swap together.
            const bool level = Engine::SceneManager::Current().GetSceneByName(SettingsPopupNames::LevelScene).IsLoaded();
            TreeNodes::SetActive(game, level);
            TreeNodes::SetActive(lobby1, !level);
            TreeNodes::SetActive(lobby2, false);
        }),
        Looks(m_homeButtonActive, m_homeButtonLocked, [profile] { return profile && profile->CurrentLevel() > 0; }),
        TreeNodes::Action([push, notificationsOn, notificationsOff] {
            const Status status = push->Value();
            if (status == Status::Denied) {
                TreeNodes::SetActive(notificationsOn, false);
                TreeNodes::SetActive(notificationsOff, true);
            } else if (status == Status::Authorized) {
                TreeNodes::SetActive(notificationsOn, true);
                TreeNodes::SetActive(notificationsOff, false);
            }
        }),
        Looks(m_hapticsButtonActive, m_hapticsButtonLocked, [] { return Haptic::HapticService::HapticEnabled(); }),
        Looks(m_musicButtonActive, m_musicButtonLocked, [settings] { return settings && settings->EnableMusic(); }),
        Looks(m_soundsButtonActive, m_soundsButtonLocked, [settings] { return settings && settings->EnableAudio(); }),
        Write(m_versionText, SolVendar::SDKCore::ApplicationVersion),
        Write(m_playerIdText, server.ExternalId()),
    });
}

} // namespace Client::Runtime
