#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "game/Sources/Runtime/Activities/Loading/UpdateLoaderProgressBarCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

class InitCallSucceeded;
class NextActivityIsReadyState;
class PlayerProfile;
namespace Analytics {
class AnalyticsEventData;
class SendGenericAnalyticsEventCommand;
} // namespace Analytics

// The loading screen's tree, run once:
// 1 fill to 0.3 at the default speed; 2 wait for a fill above 0.29 or NextActivityIsReadyState;
// 3 fill to 0.9 at 0.1 per second; 4 wait for NextActivityIsReadyState; 5 fill to 1 at the
// default speed (replacing the tween of 3); 6 wait for a full bar; 7 "App_Start" then
// "Currency_Balance", built at that moment; 8, 9 the fade-out played to its end; 10 the
// canvas object destroyed; 11 its own object destroyed.
// On Awake the component moves its object to the root and keeps it and m_canvas across scene
// unloads (the start-up scene goes while the screen is up).
class LoaderBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_canvas;
    Engine::Ref<Effects::Effect<>> m_fadeOut;
    Engine::Ref<UpdateLoaderProgressBarCommand> m_progress;
    Engine::Ref<Engine::Image> m_fillImage;

    // The two records of step 7, as they would be sent now.
    Analytics::AnalyticsEventData AppStartEvent() const;
    Analytics::AnalyticsEventData CurrencyBalanceEvent() const;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LoaderBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_canvas);
        map.Remap(m_fadeOut);
        map.Remap(m_progress);
        map.Remap(m_fillImage);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    void Awake() override;
    BehaviorTree::NodePtr Build() override;

private:
    std::shared_ptr<NextActivityIsReadyState> m_ready;
    std::shared_ptr<InitCallSucceeded> m_initCallSucceeded;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_analytics;
    std::shared_ptr<PlayerProfile> m_profile;
};

} // namespace Client::Runtime
