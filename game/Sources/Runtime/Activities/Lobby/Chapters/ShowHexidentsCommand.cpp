/*
 * Replaces the hexidents on the lobby map with those of a given chapter. Execute first clears away
 * the old population and the references to it, then instantiates the new one, hands its hexidents
 * to the paratroopers and its progress state to its command, and finally runs that command. The
 * command decides which hexidents appear; this class only picks the progress and whether effects
 * are wanted. m_showUpdatedHexidentsCommand carries the current population from one run to the
 * next.
 */
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowHexidentsCommand.h"

#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/ChapterProgress.h"
#include "game/Sources/Runtime/Configuration/ChapterConfigurationExtensions.h"

namespace Client::Runtime {

void ShowHexidentsCommand::Inject(Engine::DiContainer& container) {
    if (!m_playerProfile) m_playerProfile = container.TryResolve<PlayerProfile>();
    if (!m_chaptersConfiguration) m_chaptersConfiguration = container.TryResolve<ChaptersConfiguration>();
    if (!m_chapterProgressState) m_chapterProgressState = container.TryResolve<ChapterProgressState>();
}

void ShowHexidentsCommand::Execute(std::shared_ptr<ChapterAsset> chapterAsset, int chapterIndex, bool oldOnly) {
    Engine::Transform& parent = Engine::Deref(m_parent, "m_parent");
    // An appear routine still running would go on writing chapter progress for the old population,
    // so it stops before the objects are destroyed.
    if (m_showUpdatedHexidentsCommand) m_showUpdatedHexidentsCommand->StopAllCoroutines();
    // The children are collected first, so that destroying them cannot disturb the walk over the
    // parent's child list.
    std::vector<Engine::GameObject*> previous;
    for (int i = 0; i < parent.ChildCount(); ++i) previous.push_back(&parent.GetChild(i).GetGameObject());
    for (Engine::GameObject* object : previous) Engine::Object::Destroy(object);
    // Cleared here because the early returns below must not leave a reference to the old
    // population, nor let the paratroopers drop onto its hexidents.
    m_showUpdatedHexidentsCommand = {};
    if (m_showParatroopersCommand) m_showParatroopersCommand->SetHexidents({});

    if (!chapterAsset || !chapterAsset->HexidentsPopulationTemplate) {
        Engine::Log::Error("ShowHexidentsCommand: chapter {} has no hexidents", chapterIndex);
        return;
    }
    Engine::GameObject& population = chapterAsset->HexidentsPopulationTemplate->Instantiate(&parent);
    population.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    population.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    m_showUpdatedHexidentsCommand = population.GetComponent<ShowUpdatedHexidentsCommand>();
    if (!m_showUpdatedHexidentsCommand) {
        Engine::Log::Error("ShowHexidentsCommand: the hexidents of chapter {} have no ShowUpdatedHexidentsCommand", chapterIndex);
        return;
    }
    // Hexidents() fills the list on demand, so this works whether or not the population has
    // already woken.
    if (m_showParatroopersCommand) m_showParatroopersCommand->SetHexidents(m_showUpdatedHexidentsCommand->Hexidents());
    // Handed over before the run, so a routine that starts now already has it.
    m_showUpdatedHexidentsCommand->ChapterProgressState = m_chapterProgressState;

    const int level = m_playerProfile ? m_playerProfile->CurrentLevel() : 0;
    // Completion is judged for chapterIndex, but the progress used below comes from the level
    // alone. Without a chapter set the chapter counts as not completed and its progress is 0.
    const bool completed = m_chaptersConfiguration &&
                           ChapterConfigurationExtensions::IsChapterCompleted(chapterIndex, level, *m_chaptersConfiguration)->Value();
    // A completed chapter runs without effects, which leaves the stored progress untouched. The
    // other branch stores the new progress unless oldOnly is set.
    if (completed)
        m_showUpdatedHexidentsCommand->Execute(1.0f, level, oldOnly, false);
    else
        m_showUpdatedHexidentsCommand->Execute(m_chaptersConfiguration ? ChapterProgress::OfLevel(level, *m_chaptersConfiguration) : 0.0f,
                                               level, oldOnly, true);
}

} // namespace Client::Runtime
