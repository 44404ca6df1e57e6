#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/ShowChapterBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/States/LobbyComponentStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Stand-in until the chapter completion exists: the current chapter shown as the chapter
// view will (selected, that first write only arming the chapter runner; the arrows where
// there is a chapter to go to; the chapter tree run for it), then, as the completion ends,
// LobbyInitChapterReadyState true and the current chapter stored as "current_chapter". A
// chapter tree that fails still ends ready. The chapter set, the profile and the selected
// chapter are injected.
class CheckChapterCompleteBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<LobbyInitChapterReadyState> m_lobbyInitChapterReadyState;
    Engine::Ref<ShowChapterBehaviorTree> m_showChapterBehaviorTree;
    Engine::Ref<Engine::Button> m_nextButton;
    Engine::Ref<Engine::Button> m_previousButton;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CheckChapterCompleteBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_lobbyInitChapterReadyState);
        map.Remap(m_showChapterBehaviorTree);
        map.Remap(m_nextButton);
        map.Remap(m_previousButton);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;

private:
    std::shared_ptr<ChaptersConfiguration> m_chaptersConfiguration;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<SelectedChapterState> m_selectedChapterState;
};

} // namespace Client::Runtime
