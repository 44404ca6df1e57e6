#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Time/DateTime.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/liveops/Popup/PopupPartReferences.h"

namespace Client::Runtime {

// The offer popup's countdown, repeated for ever: when Time (read at every round; the opener
// sets it) is later than now (UTC) the timer object is shown with ToFriendlyFormat of the
// time left, otherwise it is hidden; then 1000 ms.
class ShowTimerOnCreativeBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr double RefreshMilliseconds = 1000;

    Engine::Ref<Engine::TextLabel> m_timerText;
    Engine::Ref<Engine::GameObject> m_timerObject;
    SolVendar::LiveOpsSdk::PopupPartReferences AuthoredReferences; // a template's paths, resolved on Awake

    ShowTimerOnCreativeBehaviorTree() = default;
    ShowTimerOnCreativeBehaviorTree(const ShowTimerOnCreativeBehaviorTree& other)
        : ComponentBehaviorTree(other), m_timerText(other.m_timerText), m_timerObject(other.m_timerObject),
          AuthoredReferences(other.AuthoredReferences) {}
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowTimerOnCreativeBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_timerText);
        map.Remap(m_timerObject);
    }

    // Each copy its own; the zero date until the opener writes it.
    const std::shared_ptr<BehaviorTree::StateProperty<Engine::DateTime>>& Time() const noexcept { return m_time; }

protected:
    void Awake() override { AuthoredReferences.Resolve(*this); }
    BehaviorTree::NodePtr Build() override;

private:
    std::shared_ptr<BehaviorTree::StateProperty<Engine::DateTime>> m_time = std::make_shared<BehaviorTree::StateProperty<Engine::DateTime>>();
};

} // namespace Client::Runtime
