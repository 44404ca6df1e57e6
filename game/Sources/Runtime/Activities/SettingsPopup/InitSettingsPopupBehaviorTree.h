#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Audio/SettingsState.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Fills the settings popup; run when it opens and again by every switch. Fixed at build: the
// install id, the version and the external user id. A sequence of twelve steps:
//  1. the install id written;
//  2. daily challenge: the retry's ad icon, else its life icon;
//  3. with "Activity_Main" loaded the level's group, else the first lobby group (the second
//     never);
//  4-5. the home button's active look above level 0, its locked look otherwise;
//  6-7. push Denied: the notifications' locked look; Authorized: the active one; any other
//     status leaves both as they are;
//  8-10. the haptics, music and sound looks by their switches;
//  11-12. the version and the external user id written.
// Unset references skip their step; services left unset are resolved from the scene.
class InitSettingsPopupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_gameFieldSettings;
    Engine::Ref<Engine::GameObject> m_lobbyField1Settings;
    Engine::Ref<Engine::GameObject> m_lobbyField2Settings;
    Engine::Ref<Engine::GameObject> m_retryAdsIcon;
    Engine::Ref<Engine::GameObject> m_retryLivesIcon;
    Engine::Ref<Engine::GameObject> m_homeButtonActive;
    Engine::Ref<Engine::GameObject> m_homeButtonLocked;
    Engine::Ref<Engine::GameObject> m_notificationsButtonActive;
    Engine::Ref<Engine::GameObject> m_notificationsButtonLocked;
    Engine::Ref<Engine::GameObject> m_hapticsButtonActive;
    Engine::Ref<Engine::GameObject> m_hapticsButtonLocked;
    Engine::Ref<Engine::GameObject> m_musicButtonActive;
    Engine::Ref<Engine::GameObject> m_musicButtonLocked;
    Engine::Ref<Engine::GameObject> m_soundsButtonActive;
    Engine::Ref<Engine::GameObject> m_soundsButtonLocked;
    Engine::Ref<Engine::TextLabel> m_versionText;
    Engine::Ref<Engine::TextLabel> m_playerIdText;
    Engine::Ref<Engine::TextLabel> m_userIdText;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GameModeState> m_gameModeState;
    std::shared_ptr<SettingsState> m_settingsState;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitSettingsPopupBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
