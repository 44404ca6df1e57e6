#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Configuration/ChapterConfigurationExtensions.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/System/Audio/BackgroundMusicInputs.h"
#include "game/Sources/Runtime/System/State/BackgroundStates.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentAsyncCommand.h"

namespace Client::Runtime {

// Builds a chapter's island from its theme: the theme's ChapterTemplate made under the islands
// parent as its first child, deactivated, and placed into IslandsState at the chapter's index
// (the list sized to the chapter count), so loads that complete out of order keep the chapter
// order. A missing piece (chapter, theme, template, parent, a chapter not in the set) faults
// the task. The theme command and the chapter set are injected unless set.
class LoadChapterIslandCommand final
    : public Commands::Engine::NoResponseComponentAsyncCommand<ChapterConfigurationExtensions::ChapterPair> {
public:
    Engine::Ref<Engine::Transform> m_islandsParent;
    Engine::Ref<IslandsState> m_islandsState;
    Engine::Ref<Engine::Component> m_material; // not used
    std::shared_ptr<IGetChapterAssetCommand> m_getChapterAssetsCommand;
    std::shared_ptr<ChaptersConfiguration> m_chaptersConfiguration;

    Engine::Task<> Execute(ChapterConfigurationExtensions::ChapterPair chapter, Engine::CancellationToken cancellationToken) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LoadChapterIslandCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_islandsParent);
        map.Remap(m_islandsState);
        map.Remap(m_material);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
