#pragma once

#include <memory>

#include "engine/Assets/ObjectTemplate.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Configuration/ChapterConfigurationExtensions.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/System/Audio/BackgroundMusicInputs.h"
#include "game/Sources/Runtime/System/State/BackgroundStates.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentAsyncCommand.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace Client::Runtime {

using ChapterPairProperty = std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<ChapterConfigurationExtensions::ChapterPair>>;

// Builds one chapter's three backgrounds from its theme: the level background under the
// level parent, the lobby background under the current-islands parent and again under the
// next-island parent (each into its list, see CreateAndAddBackground). A missing piece (no
// chapter, no theme, a theme without its templates) faults the task before anything is built.
// The lists, the theme command and the chapter set are injected unless set.
class LoadChapterBackgroundsCommand final : public Commands::Engine::NoResponseComponentAsyncCommand<ChapterPairProperty> {
public:
    Engine::Ref<Engine::Transform> m_currentIslandsParent;
    Engine::Ref<Engine::Transform> m_nextIslandsParent;
    Engine::Ref<Engine::Transform> m_levelParent;
    std::shared_ptr<IGetChapterAssetCommand> m_getChapterAssetsCommand;
    std::shared_ptr<CurrentIslandsBackgroundState> m_currentIslandsBackgroundState;
    std::shared_ptr<NextIslandBackgroundState> m_nextIslandsBackgroundState;
    std::shared_ptr<LevelBackgroundState> m_levelBackgroundState;
    std::shared_ptr<ChaptersConfiguration> m_chaptersConfiguration;
    // Despite its name: true once a run has completed (the first run builds the placeholders).
    bool m_firstTime = false;

    Engine::Task<> Execute(ChapterPairProperty chapter, Engine::CancellationToken cancellationToken) override;
    // A chapter whose backgrounds failed keeps its place: once a run has completed (and with
    // more than one chapter) each list gets an empty slot for it, which the readers skip.
    void KeepPlaceOfFailedChapter();

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LoadChapterBackgroundsCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_currentIslandsParent);
        map.Remap(m_nextIslandsParent);
        map.Remap(m_levelParent);
    }

protected:
    void Inject(Engine::DiContainer& container) override;

private:
    // The template made under the parent as its last child. With more than one chapter the
    // object is active only while no run has completed, and listed only once one has; with
    // one chapter or none it is active and not listed.
    void CreateAndAddBackground(const Engine::ObjectTemplate& backgroundTemplate, Engine::Transform& parent,
                                BehaviorTree::StateList<Engine::Ref<Engine::GameObject>>* list);
};

} // namespace Client::Runtime
