/*
 * Turns a chapter's theme into background objects in the scene, under three parents. Execute waits
 * for the theme, checks all it needs, then has CreateAndAddBackground build each object and decide
 * whether it is shown or listed. That choice hangs on m_firstTime, which Execute sets at the end
 * of a completed run, so the order of runs matters. KeepPlaceOfFailedChapter is for the caller to
 * use after a fault, to keep the lists in step with the chapters.
 */
#include "game/Sources/Runtime/System/AssetBundle/Commands/LoadChapterBackgroundsCommand.h"

#include <string>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/System/AssetBundle/ChapterAsset.h"

namespace Client::Runtime {

namespace {

// Turns an empty theme field into an error that names the field. The reference it returns lives
// only as long as the theme that holds the template.
const Engine::ObjectTemplate& Required(const std::shared_ptr<Engine::ObjectTemplate>& value, const char* field) {
    if (!value) throw Engine::NullReferenceError(std::string("The chapter theme has no ") + field + ".");
    return *value;
}

Engine::Transform& Required(const Engine::Ref<Engine::Transform>& parent, const char* field) {
    if (!parent) throw Engine::MissingObjectError(std::string(field) + " is not set.");
    return *parent;
}

} // namespace

void LoadChapterBackgroundsCommand::Inject(Engine::DiContainer& container) {
    // A value set beforehand wins over the container. TryResolve may leave a member empty: a
    // missing list or chapter set is tolerated later, a missing theme command faults Execute.
    if (!m_getChapterAssetsCommand) m_getChapterAssetsCommand = container.TryResolve<IGetChapterAssetCommand>();
    if (!m_currentIslandsBackgroundState) m_currentIslandsBackgroundState = container.TryResolve<CurrentIslandsBackgroundState>();
    if (!m_nextIslandsBackgroundState) m_nextIslandsBackgroundState = container.TryResolve<NextIslandBackgroundState>();
    if (!m_levelBackgroundState) m_levelBackgroundState = container.TryResolve<LevelBackgroundState>();
    if (!m_chaptersConfiguration) m_chaptersConfiguration = container.TryResolve<ChaptersConfiguration>();
}

Engine::Task<> LoadChapterBackgroundsCommand::Execute(ChapterPairProperty chapter, Engine::CancellationToken cancellationToken) {
    // The component can be destroyed while the task is suspended, so members are reached through
    // this reference after the await and only once it has been tested.
    const Engine::Ref<LoadChapterBackgroundsCommand> self(*this);
    const ChapterConfigurationExtensions::ChapterPair pair = Engine::Deref(chapter, "Chapter property").Value();
    if (!pair.second) throw Engine::NullReferenceError("LoadChapterBackgroundsCommand: no chapter.");
    // A local owner keeps the theme command alive until its task has finished, even if this
    // component goes away meanwhile.
    const std::shared_ptr<IGetChapterAssetCommand> getAsset = m_getChapterAssetsCommand;
    std::string key = pair.second->AssetBundleKey().value_or(""); // no temporaries inside the await
    const std::shared_ptr<ChapterAsset> asset =
        co_await Engine::Deref(getAsset, "GetChapterAssetCommand").Execute(std::move(key), cancellationToken);
    if (!self) throw Engine::DestroyedObjectError("LoadChapterBackgroundsCommand was destroyed while the theme loaded.");
    if (!asset) throw Engine::NullReferenceError("LoadChapterBackgroundsCommand: no theme for chapter " + std::to_string(pair.first) + ".");
    // Templates and parents are all checked before the first Instantiate, so a missing one cannot
    // leave a chapter with only some of its backgrounds.
    const Engine::ObjectTemplate& level = Required(asset->BackgoundLevelTemplate, "BackgoundLevelTemplate");
    const Engine::ObjectTemplate& lobby = Required(asset->BackgoundLobbyTemplate, "BackgoundLobbyTemplate");
    Engine::Transform& levelParent = Required(self->m_levelParent, "m_levelParent");
    Engine::Transform& currentParent = Required(self->m_currentIslandsParent, "m_currentIslandsParent");
    Engine::Transform& nextParent = Required(self->m_nextIslandsParent, "m_nextIslandsParent");
    self->CreateAndAddBackground(level, levelParent, self->m_levelBackgroundState.get());
    self->CreateAndAddBackground(lobby, currentParent, self->m_currentIslandsBackgroundState.get());
    self->CreateAndAddBackground(lobby, nextParent, self->m_nextIslandsBackgroundState.get());
    // Set only after all three objects exist, since CreateAndAddBackground reads it for each. With
    // three chapters, the first completed run leaves three active, unlisted objects; a later run
    // adds three inactive ones, one to each list.
    self->m_firstTime = true;
}

void LoadChapterBackgroundsCommand::CreateAndAddBackground(const Engine::ObjectTemplate& backgroundTemplate, Engine::Transform& parent,
                                                           BehaviorTree::StateList<Engine::Ref<Engine::GameObject>>* list) {
    Engine::GameObject& background = backgroundTemplate.Instantiate(&parent);
    // UpdateBackgroundsCommand finds objects by position: the placeholder must stay child 0 and
    // the first listed background child 1, so newcomers go to the end.
    background.GetTransform().SetAsLastSibling();
    const bool manyChapters = m_chaptersConfiguration && m_chaptersConfiguration->Count() > 1;
    if (!manyChapters) {
        background.SetActive(true);
        return;
    }
    background.SetActive(!m_firstTime);
    if (m_firstTime && list) list->Add(Engine::Ref<Engine::GameObject>(&background));
}

void LoadChapterBackgroundsCommand::KeepPlaceOfFailedChapter() {
    // Before a completed run nothing is listed, so there is no place to keep. Afterwards, if the
    // second of three chapters fails, each list reads first, empty, third, and index 2 still means
    // the third chapter.
    if (!m_firstTime || !m_chaptersConfiguration || m_chaptersConfiguration->Count() <= 1) return;
    if (m_levelBackgroundState) m_levelBackgroundState->Add({});
    if (m_currentIslandsBackgroundState) m_currentIslandsBackgroundState->Add({});
    if (m_nextIslandsBackgroundState) m_nextIslandsBackgroundState->Add({});
}

} // namespace Client::Runtime
