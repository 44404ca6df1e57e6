#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsLoadingConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/API/Chapters/DownloadChaptersCommand.h"
#include "game/Sources/Runtime/System/AssetBundle/ChapterAssetStates.h"
#include "game/Sources/Runtime/System/Audio/BackgroundMusicInputs.h"
#include "game/Sources/Runtime/System/SDK/IGetCachedInitCallResponseCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Makes the chapter content current; the chapter holding the player's level is fixed at build.
// With local levels only, that chapter's theme goes into CurrentChapterState. Otherwise the
// cached init-call response is handed to the chapter-set download. A missing service, a
// failed request or a failed download is logged and fails the tree. The services are
// injected unless set.
class LoadChaptersBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<LevelsLoadingConfiguration> m_levelsLoadingConfiguration;
    std::shared_ptr<IGetCachedInitCallResponseCommand> m_getCachedInitCallResponseCommand;
    std::shared_ptr<DownloadChaptersCommand> m_downloadChaptersCommand;
    std::shared_ptr<CurrentChapterState> m_currentChapterState;
    std::shared_ptr<IGetChapterAssetCommand> m_getChapterAssetCommand;
    std::shared_ptr<ChaptersConfiguration> m_chaptersConfiguration;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LoadChaptersBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
