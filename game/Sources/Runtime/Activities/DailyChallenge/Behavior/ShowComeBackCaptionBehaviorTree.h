#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Time/DateTime.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// How long until a future day, for a moment. Built with the day's date, a Sequence:
// 1. m_captionObject on;
// 2. while elapsed < m_showDuration (from 0, + 1000 a pass): m_captionText = the time from
//    (the clock at step 1 + elapsed) until the date in the countdown format ("{d}d {h}h" from a
//    day up, else "hh:mm:ss"; nothing left reads 00:00:00), then 1000 ms;
// 3. m_captionObject off.
// With 2000 ms the text is written twice, a second apart, and the caption goes after two
// seconds. It runs on the run instruction of its own object; whoever restarts it stops that
// instruction first.
class ShowComeBackCaptionBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<Engine::DateTime> {
public:
    Engine::Ref<Engine::GameObject> m_captionObject;
    Engine::Ref<Engine::TextLabel> m_captionText;
    int m_showDuration = 2000; // milliseconds

    ShowComeBackCaptionBehaviorTree() { m_disableCache = true; }
    ShowComeBackCaptionBehaviorTree(const ShowComeBackCaptionBehaviorTree& other) = default;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowComeBackCaptionBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

    // Stops the caption running on this tree's own run instruction, if any.
    void StopRunning();

protected:
    BehaviorTree::NodePtr Build(Engine::DateTime date) override;
};

} // namespace Client::Runtime
