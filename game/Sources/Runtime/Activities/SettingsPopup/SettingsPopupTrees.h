#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shared/LevelEnd/ExitToLobbyBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shared/Settings/SettingsPopupNodes.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndServices.h"
#include "game/Sources/Runtime/System/SDK/SupportDesk.h"
#include "game/Sources/Runtime/System/State/ExitToLobbySourceState.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

// The settings popup's button trees. Services left unset are resolved from the scene; the
// popup's close is the queued unload of "SettingsPopup".
namespace Client::Runtime {

// "Close": Screen_Interaction "Settings" / "Close", the popup unloaded.
class HideSettingsPopupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_assetSceneLoader;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HideSettingsPopupBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// The notifications button: the system's notification settings opened, Screen_Interaction
// "Settings" / "notifications" {"from": "on", "to": "off"} when the push permission was
// Authorized at build (else the reverse), the popup unloaded.
class OpenApplicationSettingsBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_assetSceneLoader;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<OpenApplicationSettingsBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// "Support": the desk asked to open, `m_view` hidden, 200 ms, the desk's window (its
// SupportDeskView) looked up once, Running while it exists, `m_view` shown again. A desk that
// made no window by then counts as closed.
class OpenSupportBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr double LookUpDelayMs = 200.0;

    Engine::Ref<Engine::GameObject> m_view;
    std::shared_ptr<ISupportDesk> m_supportDesk;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<OpenSupportBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_view); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// "Copy": the text of `m_userIdText` (the install id) on the clipboard, Screen_Interaction
// "Settings" / "copy_install_id".
class CopyInstallIdToBufferBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::TextLabel> m_userIdText;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CopyInstallIdToBufferBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_userIdText); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// "Home" over a level: the level saved (a failure is logged and the way home goes on),
// ExitToLobbySourceState PressHome, the level's ExitToLobbyBehaviorTree started on its own
// instruction, Screen_Shown "Lobby" {"source": "Level_Press_Home"}, Screen_Interaction
// "Settings" / "Home", Game_End Discontinue, the popup unloaded.
class SettingPopupGoToLobbyBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<ExitToLobbyBehaviorTree> m_exitToLobbyBehaviorTree;
    std::shared_ptr<ILevelFileCommands> m_levelFileCommands;
    std::shared_ptr<ILevelEndAnalytics> m_levelAnalytics;
    std::shared_ptr<ExitToLobbySourceState> m_exitToLobbySourceState;
    std::shared_ptr<GameModeState> m_gameModeState;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_assetSceneLoader;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SettingPopupGoToLobbyBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_exitToLobbyBehaviorTree); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
