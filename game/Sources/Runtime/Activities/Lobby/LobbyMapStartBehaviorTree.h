#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/Activities/Lobby/BackgroundView.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/ShowChapterBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowChapterAnimationCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowHexidentsCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDirection.h"
#include "game/Sources/Runtime/System/AssetBundle/Commands/LoadChapterIslandCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The lobby map's first showing until the lobby's entry sequence exists: every chapter's
// island built in chapter order (a failed one is logged and skipped), then the current
// chapter (the one holding the player's level; the last one past every chapter) selected, the
// arrows shown where there is a chapter to go to, and the chapter tree run for it (island,
// backgrounds, labels, hexidents; swiping on at its end), the whole background shown and the
// level's and the next chapter's groups hidden. The chapter set, the profile, the selected
// chapter and the background view are injected unless set.
class LobbyMapStartBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<LoadChapterIslandCommand> m_loadChapterIslandCommand;
    Engine::Ref<ShowChapterBehaviorTree> m_showChapterBehaviorTree;
    Engine::Ref<Engine::Button> m_nextButton;
    Engine::Ref<Engine::Button> m_previousButton;
    std::shared_ptr<ChaptersConfiguration> m_chaptersConfiguration;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<SelectedChapterState> m_selectedChapterState;
    Engine::Ref<BackgroundView> m_backgroundView;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LobbyMapStartBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_loadChapterIslandCommand);
        map.Remap(m_showChapterBehaviorTree);
        map.Remap(m_nextButton);
        map.Remap(m_previousButton);
        map.Remap(m_backgroundView);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
