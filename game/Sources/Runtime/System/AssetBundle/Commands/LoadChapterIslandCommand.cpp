/*
 * Makes a chapter's island object from its theme and files it in the islands list under the
 * chapter's position. Execute first waits for the theme, then checks that the component still
 * exists, finds the index, and only then creates the object. Several calls may overlap, because
 * each writes to its own index instead of appending.
 */
#include "game/Sources/Runtime/System/AssetBundle/Commands/LoadChapterIslandCommand.h"

#include <string>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/System/AssetBundle/ChapterAsset.h"

namespace Client::Runtime {

void LoadChapterIslandCommand::Inject(Engine::DiContainer& container) {
    if (!m_getChapterAssetsCommand) m_getChapterAssetsCommand = container.TryResolve<IGetChapterAssetCommand>();
    if (!m_chaptersConfiguration) m_chaptersConfiguration = container.TryResolve<ChaptersConfiguration>();
}

Engine::Task<> LoadChapterIslandCommand::Execute(ChapterConfigurationExtensions::ChapterPair chapter,
                                                 Engine::CancellationToken cancellationToken) {
    // Tested after the await, as the component may be destroyed while the theme loads.
    const Engine::Ref<LoadChapterIslandCommand> self(*this);
    if (!chapter.second) throw Engine::NullReferenceError("LoadChapterIslandCommand: no chapter.");
    // Both are held locally so that they outlive the await whatever happens to the component.
    const std::shared_ptr<ChaptersConfiguration> chapters = m_chaptersConfiguration;
    const std::shared_ptr<IGetChapterAssetCommand> getAsset = m_getChapterAssetsCommand;
    std::string key = chapter.second->AssetBundleKey().value_or(""); // no temporaries inside the await
    const std::shared_ptr<ChapterAsset> asset =
        co_await Engine::Deref(getAsset, "GetChapterAssetCommand").Execute(std::move(key), cancellationToken);
    if (!self) throw Engine::DestroyedObjectError("LoadChapterIslandCommand was destroyed while the theme loaded.");
    if (!asset || !asset->ChapterTemplate)
        throw Engine::NullReferenceError("LoadChapterIslandCommand: no island for chapter " + std::to_string(chapter.first) + ".");
    const int index = chapters ? ChapterConfigurationExtensions::GetChapterIndexById(chapter.first, *chapters) : -1;
    // A null chapter set also gives -1 and ends here, which is why `chapters` can be dereferenced
    // for its count below.
    if (index < 0) throw Engine::ArgumentOutOfRangeError("LoadChapterIslandCommand: chapter " + std::to_string(chapter.first) + " is not in the chapter set.");
    Engine::Transform& parent = Engine::Deref(self->m_islandsParent, "m_islandsParent");
    // Parent and list are resolved before Instantiate, so a missing one leaves no stray island in
    // the scene.
    IslandsState& islands = Engine::Deref(self->m_islandsState, "m_islandsState");
    Engine::GameObject& island = asset->ChapterTemplate->Instantiate(&parent);
    island.GetTransform().SetAsFirstSibling();
    // Hidden before it is placed, so whoever reads the list finds the island inactive at first.
    island.SetActive(false);
    islands.Place(index, Engine::Ref<Engine::GameObject>(&island), static_cast<int>(chapters->Count()));
}

} // namespace Client::Runtime
