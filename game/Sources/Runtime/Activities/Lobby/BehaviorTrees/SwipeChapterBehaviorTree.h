#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/ShowNextChapterBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/ShowPreviousChapterBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDirection.h"

namespace Client::Runtime {

// A swipe on the map (disable-cache on: a tree per direction): Left runs the next-chapter tree
// while the selected chapter is below the last one, Right the previous-chapter tree while it is
// above 0 (the selected chapter read when checked); Up and Down do nothing. The services are
// injected unless set.
class SwipeChapterBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<SwipeDirection> {
public:
    Engine::Ref<ShowNextChapterBehaviorTree> m_showNextChapterBehaviorTree;
    Engine::Ref<ShowPreviousChapterBehaviorTree> m_showPreviousChapterBehaviorTree;
    std::shared_ptr<SelectedChapterState> m_selectedChapterState;
    std::shared_ptr<ChaptersConfiguration> m_chaptersConfiguration;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SwipeChapterBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_showNextChapterBehaviorTree);
        map.Remap(m_showPreviousChapterBehaviorTree);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build(SwipeDirection direction) override;
};

} // namespace Client::Runtime
