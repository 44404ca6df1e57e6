#pragma once

#include <memory>

#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Interfaces/IOpenWeeklyQuestsPopupBehaviorTree.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// Opens the popup from the lobby: "Screen_Shown" "Weekly_Quests_Popup" {"source": "Lobby"}
// (Journey), "Screen_Interaction" "Lobby" "WeeklyQuests", the tap effect, the load of
// "WeeklyQuestsPopup" queued, then a wait while a scene of that name is loaded (it passes at
// once: the load completes on a later frame, and whoever must follow the popup waits for it by
// its scene). Services left unset are resolved from the scene.
class OpenWeeklyQuestsPopupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<>,
                                                public IOpenWeeklyQuestsPopupBehaviorTree {
public:
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_sceneLoader;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    Engine::Ref<Effects::Effect<>> m_tapEffect;

    BehaviorTree::NodePtr Execute() override { return ComponentBehaviorTree<>::Execute(); }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<OpenWeeklyQuestsPopupBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_tapEffect); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
