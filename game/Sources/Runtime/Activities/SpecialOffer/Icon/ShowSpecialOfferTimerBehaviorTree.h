#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Icon/LastingCreativeCommands.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/liveops/Popup/PopupPartReferences.h"

namespace Client::Runtime {

// The countdown on a lasting offer's lobby icon. LastingCreative is read when the tree is
// first built (the icon loader sets it before it shows the icon). Repeated until it succeeds:
// 1. not limited (CheckSpecialOfferIsLimited): the timer object hidden; the tree ends;
// 2. limited: the end (LoadLastingCreativeValidToDateCommand) later than now (UTC) shows the
//    content and timer objects with the time left (TimeSpanExtensions::ToTwoUnitsFormat);
//    otherwise both are hidden; 100 ms; again.
// Without its two commands the tree logs an error and fails at once.
class ShowSpecialOfferTimerBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr double RefreshMilliseconds = 100;

    Engine::Ref<Engine::GameObject> m_timerObject;
    Engine::Ref<Engine::GameObject> m_contentObject;
    Engine::Ref<Engine::TextLabel> m_timerText;
    Engine::Ref<LoadLastingCreativeValidToDateCommand> m_loadLastingCreativeValidToDateCommand;
    Engine::Ref<CheckSpecialOfferIsLimited> m_checkSpecialOfferIsLimited;
    SolVendar::LiveOpsSdk::PopupPartReferences AuthoredReferences; // a template's paths, resolved on Awake

    ShowSpecialOfferTimerBehaviorTree() = default;
    ShowSpecialOfferTimerBehaviorTree(const ShowSpecialOfferTimerBehaviorTree& other);
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowSpecialOfferTimerBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

    const std::shared_ptr<BehaviorTree::StateProperty<LastingCreativePtr>>& LastingCreative() const noexcept { return m_lastingCreative; }

protected:
    void Awake() override { AuthoredReferences.Resolve(*this); }
    BehaviorTree::NodePtr Build() override;

private:
    // Each copy its own.
    std::shared_ptr<BehaviorTree::StateProperty<LastingCreativePtr>> m_lastingCreative =
        std::make_shared<BehaviorTree::StateProperty<LastingCreativePtr>>();
};

} // namespace Client::Runtime
