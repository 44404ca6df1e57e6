#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/Activities/Lobby/States/SelectedChapterState.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The previous-chapter arrow: the selected chapter − 1, the next arrow shown, the previous
// arrow shown only while the selected chapter is above 0, then Screen_Interaction ("Lobby",
// "PreviousChapter") as a try node. The services are injected unless set.
class ShowPreviousChapterBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::Button> m_nextButton;
    Engine::Ref<Engine::Button> m_previousButton;
    std::shared_ptr<SelectedChapterState> m_selectedChapterState;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteraction;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowPreviousChapterBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_nextButton);
        map.Remap(m_previousButton);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
