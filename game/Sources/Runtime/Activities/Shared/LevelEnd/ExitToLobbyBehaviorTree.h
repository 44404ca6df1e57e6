#pragma once

#include <memory>

#include "engine/Render/Camera.h"
#include "game/Sources/Runtime/Activities/Shared/Background/BackgroundView.h"
#include "game/Sources/Runtime/System/Activities/ActivityCommands.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndServices.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"
#include "game/Sources/Runtime/System/State/AdBreakSceneLoadingBlocked.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// Leaves the level for the lobby; the callers set ExitToLobbySourceState first. A sequence:
//  1. waits until "Lobby" is no longer among the loaded activities (an earlier unload ended);
//  2. AdBreakSceneLoadingBlocked false;
//  3. the hide-warning effect played;
//  4. "Lobby" requested;
//  5. waits until NextActivityIsReadyState is true;
//  6. the level's hide effect and the join-race notice's hide played side by side to their end;
//  7. the GUI camera made the background's rendering camera;
//  8. the banner hidden;
//  9. "GameField" unloaded.
// Without the loaded-activities list step 1 does not wait; without the ready flag step 5
// waits for ever. An unset effect or service skips its step; the services left unset are
// resolved from the scene when it is injected.
class ExitToLobbyBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Effects::Effect<>> m_hideWarningEffect;
    Engine::Ref<Effects::Effect<>> m_hideEffect;
    std::shared_ptr<IJoinRaceNotice> m_joinRaceNotice;
    std::shared_ptr<AllLoadedActivitiesList> m_allLoadedActivitiesList;
    std::shared_ptr<AdBreakSceneLoadingBlocked> m_adBreakSceneLoadingBlocked;
    std::shared_ptr<ILoadNextActivityCommand> m_loadNextActivityCommand;
    std::shared_ptr<NextActivityIsReadyState> m_nextActivityIsReadyState;
    std::shared_ptr<IUnloadActivityCommand> m_unloadActivityCommand;
    Engine::Ref<BackgroundView> m_backgroundView;
    Engine::Ref<Engine::Camera> m_guiCamera;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ExitToLobbyBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_hideWarningEffect);
        map.Remap(m_hideEffect);
        map.Remap(m_backgroundView);
        map.Remap(m_guiCamera);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
