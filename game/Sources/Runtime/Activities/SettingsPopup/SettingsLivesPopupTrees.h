#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Shared/LevelEnd/ExitToLobbyBehaviorTree.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndServices.h"
#include "game/Sources/Runtime/System/State/ExitToLobbySourceState.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

// The lives popup's variants in the settings popup over a level (reached by its retry without
// lives). Services left unset are resolved from the scene.
namespace Client::Runtime {

// Screen_Interaction "OutOfLives" / "RestoreLivesPaid", the refill tree, the settings popup's close.
class RestoreLivesFromSettingsBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_restoreLivesBehaviorTree;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_hideSettingsPopupBehaviorTree;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RestoreLivesFromSettingsBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_restoreLivesBehaviorTree);
        map.Remap(m_hideSettingsPopupBehaviorTree);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// Screen_Interaction "OutOfLives" / "RestoreLifeAd" {"details": "ad_available"} when a rewarded
// video is loaded at build, else "no_ad_available"; the free-life tree; the settings popup's close.
class RestoreFreeLifeFromSettingsBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_restoreFreeLifeBehaviorTree;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_hideSettingsPopupBehaviorTree;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RestoreFreeLifeFromSettingsBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_restoreFreeLifeBehaviorTree);
        map.Remap(m_hideSettingsPopupBehaviorTree);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// The close: the popup hidden, the restart popup's show tree. Waking without either reference
// is logged.
class HideLivesPopupSettingsBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_livesPopup;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_showRestartLevelPopupBehaviorTree;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HideLivesPopupSettingsBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_livesPopup);
        map.Remap(m_showRestartLevelPopupBehaviorTree);
    }

protected:
    void Awake() override;
    BehaviorTree::NodePtr Build() override;
};

// Home: the level saved first (a try step: the level in progress is kept, as by the other ways
// home), ExitToLobbySourceState NoLives, the exit tree on its own instruction, "SettingsPopup"
// unloaded.
class LivesPanelGoToHomeFromSettingsBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<ExitToLobbyBehaviorTree> m_exitToLobbyBehaviorTree;
    std::shared_ptr<ILevelFileCommands> m_levelFileCommands;
    std::shared_ptr<ExitToLobbySourceState> m_exitToLobbySourceState;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_assetSceneLoader;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<LivesPanelGoToHomeFromSettingsBehaviorTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_exitToLobbyBehaviorTree); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
