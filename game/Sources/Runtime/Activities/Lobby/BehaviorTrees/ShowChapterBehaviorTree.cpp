/*
 * Builds the node sequence that moves the lobby map to one chapter. Inject fills the services that
 * are still unset; Build(i) then works out which chapter i is and how far the player has come, and
 * stores this in locals that the nodes capture by value. One value passes from node to node while
 * the tree runs: the fetched theme, written to a shared holder by the fetch step and read by the
 * ambience and hexident steps, so the fetch has to stay ahead of them. Swiping and both arrows are
 * switched off before the first fade and on again as the last step.
 */
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/ShowChapterBehaviorTree.h"

#include <string>

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowUpdatedHexidentsCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/ChapterAssetNodes.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/ChapterProgress.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/LobbyNodes.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using namespace LobbyNodes;

using ChapterPtr = std::shared_ptr<ChapterConfiguration>;
using ChapterAssetNodes::IslandAt;

// Switches the label's whole game object, not just its text; an unset label is skipped.
void ShowLabel(const Engine::Ref<Engine::TextLabel>& label, bool shown) {
    if (label) label->GetGameObject().SetActive(shown);
}

void SetInteractable(const Engine::Ref<Engine::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}


} // namespace

// Clone copies the fields as they are, so a copy's Refs still name the source's objects until they
// are remapped here. A new Ref field needs its own line; the shared_ptr services are left out and
// stay shared between the copies.
void ShowChapterBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    ComponentBehaviorTree::RemapReferences(map);
    map.Remap(m_chapterNameText);
    map.Remap(m_chapterNameLockedText);
    map.Remap(m_chapterNameFinishedText);
    map.Remap(m_hexidentsParent);
    map.Remap(m_nextFadeInEffect);
    map.Remap(m_nextFadeOutEffect);
    map.Remap(m_prevFadeInEffect);
    map.Remap(m_prevFadeOutEffect);
    map.Remap(m_lockedEffect);
    map.Remap(m_unlockedEffect);
    map.Remap(m_nextButton);
    map.Remap(m_prevButton);
    map.Remap(m_progressBar);
    map.Remap(m_showHexidentsCommand);
    map.Remap(m_showChapterAnimationCommand);
    map.Remap(m_animatedIsland);
    map.Remap(m_islandsState);
    map.Remap(m_slider);
    map.Remap(m_percentageText);
    map.Remap(m_setLockedIslandGraphicsCommand);
    map.Remap(m_playOneShotEffect);
}

// A field set beforehand wins over the container, and a service that can't be resolved simply
// stays null.
void ShowChapterBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    if (!m_playerProfile) m_playerProfile = container.TryResolve<PlayerProfile>();
    if (!m_chaptersConfiguration) m_chaptersConfiguration = container.TryResolve<ChaptersConfiguration>();
    if (!m_selectedChapterState) m_selectedChapterState = container.TryResolve<SelectedChapterState>();
    if (!m_currentActivityState) m_currentActivityState = container.TryResolve<ICurrentActivityState>();
    // The field is a Ref while the container gives a shared pointer, so it is wrapped only when
    // something was resolved.
    if (!m_playOneShotEffect)
        if (auto player = container.TryResolve<PlayOneShotEffect>()) m_playOneShotEffect = Engine::Ref<PlayOneShotEffect>(player.get());
    if (!m_swipeDetectionState) m_swipeDetectionState = container.TryResolve<SwipeDetectionState>();
    if (!m_getChapterAssetsCommand) m_getChapterAssetsCommand = container.TryResolve<IGetChapterAssetCommand>();
    if (!m_gameConfigurationProvider) m_gameConfigurationProvider = container.TryResolve<GameConfigurationProvider>();
}

// Everything read directly in this body is fixed for the run; whatever sits inside a lambda is
// read when its node runs.
NodePtr ShowChapterBehaviorTree::Build(int i) {
    const ChaptersConfiguration& chapters = Engine::Deref(m_chaptersConfiguration, "m_chaptersConfiguration");
    const int level = Engine::Deref(m_playerProfile, "m_playerProfile").CurrentLevel();
    const int count = static_cast<int>(chapters.Count());
    ChapterPtr active;
    int activeId = -1;
    // The first chapter in order that contains the level wins. If none does, activeId stays -1 and
    // no chapter counts as current.
    for (int n = 0; n < count; ++n) {
        const auto& [id, chapter] = (*chapters.ChaptersOrder)[static_cast<std::size_t>(n)];
        if (chapter && chapter->Contains(level)) {
            active = chapter;
            activeId = id;
            break;
        }
    }
    // An index out of range gives id -1, no chapter and empty strings, which leads to the locked
    // branch.
    const bool inRange = i >= 0 && i < count;
    const int chapterId = inRange ? (*chapters.ChaptersOrder)[static_cast<std::size_t>(i)].first : -1;
    const ChapterPtr chapter = inRange ? (*chapters.ChaptersOrder)[static_cast<std::size_t>(i)].second : nullptr;
    // The chapter's last level must lie strictly below the player's: with LevelTo 20, level 21
    // completes the chapter and level 20 does not.
    const bool completed = chapter && chapter->LevelTo() < level;
    // The -1 check matters when i is out of range and no chapter is active: both ids are then -1
    // and would otherwise match.
    const bool current = chapterId == activeId && activeId != -1;
    const bool shown = completed || current;
    const int percent = ChapterProgress::Percent(ChapterProgress::StoredPrevious());
    // Without a selected-chapter state this is false, which picks the next fades.
    const bool back = m_selectedChapterState && m_selectedChapterState->IsNext;
    const std::string key = chapter ? chapter->AssetBundleKey().value_or("") : std::string();
    const std::string name = chapter ? chapter->Name().value_or("") : std::string();
    const std::string activeName = active ? active->Name().value_or("") : std::string();

    // Two levels of pointer on purpose: the lambdas copy the outer one and so share a single slot,
    // which is empty until the fetch fills it. Capturing the inner pointer directly would freeze
    // the null it holds now.
    const auto asset = std::make_shared<std::shared_ptr<ChapterAsset>>();
    // Locals, because [=] copies these, whereas naming a member inside such a lambda would capture
    // this instead.
    const auto nameText = m_chapterNameText;
    const auto lockedText = m_chapterNameLockedText;
    const auto finishedText = m_chapterNameFinishedText;
    const auto hexidents = m_hexidentsParent;
    const auto islands = m_islandsState;
    const auto player = m_playOneShotEffect;
    const auto provider = m_gameConfigurationProvider;
    const auto swipe = m_swipeDetectionState;
    const auto nextButton = m_nextButton;
    const auto prevButton = m_prevButton;
    const auto fadeIn = back ? m_prevFadeInEffect : m_nextFadeInEffect;
    const auto fadeOut = back ? m_prevFadeOutEffect : m_nextFadeOutEffect;
    const auto colour = shown ? m_unlockedEffect : m_lockedEffect;

    // Does nothing without a player, a theme or an ambient clip in the theme. The volume is looked
    // up at play time and falls back to the default of a fresh GameConfiguration.
    const auto playAmbience = [asset, player, provider] {
        if (!player || !*asset || !(*asset)->LobbyAmbientSoundEffect) return;
        const auto configuration = provider ? provider->Configuration() : nullptr;
        player->PlayClip((*asset)->LobbyAmbientSoundEffect, PlayOneShotEffect::Type::LobbyAmbient,
                         configuration ? configuration->ChapterAmbientSoundVolume : GameConfiguration{}.ChapterAmbientSoundVolume);
    };
    // Keeps swiping and the two arrows in step, so that no input route stays open while the others
    // are closed.
    const auto setSwipeAndArrows = [swipe, nextButton, prevButton](bool on) {
        if (swipe) swipe->SetValue(on);
        SetInteractable(nextButton, on);
        SetInteractable(prevButton, on);
    };

    // The selector below tries the branches in order, and a failed Condition passes control to the
    // next one. Completed is tested first.
    NodePtr completedBranch = std::make_shared<BehaviorTree::Sequence>(NodeList{
        Condition([completed] { return completed; }),
        Action([=] {
            ShowLabel(nameText, false);
            ShowLabel(lockedText, false);
            ShowLabel(finishedText, true);
            SetLabel(finishedText, name + " ");
            playAmbience();
        }),
    });
    NodePtr currentBranch = std::make_shared<BehaviorTree::Sequence>(NodeList{
        Condition([current] { return current; }),
        Action([=, slider = m_slider, percentage = m_percentageText] {
            ShowLabel(nameText, true);
            ShowLabel(lockedText, false);
            ShowLabel(finishedText, false);
            // The active chapter's name is also chapter i's here, as current requires their ids to
            // match.
            SetLabel(nameText, activeName + " ");
            SetLabel(percentage, std::to_string(percent));
            // The slider reads the stored value again when this runs, while the percentage text
            // was fixed at build.
            if (slider) slider->SetValue(ChapterProgress::StoredPrevious());
            playAmbience();
        }),
    });
    // Has no Condition, so as the last branch it catches whatever is neither completed nor
    // current. Without a player an empty action takes the place of the stop node.
    NodePtr lockedBranch = std::make_shared<BehaviorTree::Sequence>(NodeList{Action([=] {
        if (islands)
            for (int n = 0, total = islands->Count()->Value(); n < total; ++n) SetActive((*islands)[n], false);
        ShowLabel(nameText, false);
        ShowLabel(finishedText, false);
        ShowLabel(lockedText, true);
        SetLabel(lockedText, fmt::format("{0}. ???", i + 1));
    }), player ? player->StopLobbyAmbient() : Action([] {})});

    // The labels are emptied before the fetch so that the former chapter's name isn't on screen
    // while the theme loads.
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        Action([nameText] { SetLabel(nameText, ""); }),
        Action([lockedText] { SetLabel(lockedText, ""); }),
        Action([hexidents] { SetActive(hexidents, false); }),
        ChapterAssetNodes::Fetch(m_getChapterAssetsCommand, key, i, asset),
        Action([graphics = m_setLockedIslandGraphicsCommand, islands, i, count] {
            if (!graphics) return;
            using Island = BehaviorTree::StateProperty<Engine::Ref<Engine::GameObject>>;
            // The next island is clamped to the last one: with 5 chapters, i = 3 pairs islands 4
            // and 3, while i = 4 passes island 4 twice.
            graphics->Execute(std::make_shared<Island>(IslandAt(islands, std::min(i + 1, count - 1))),
                              std::make_shared<Island>(IslandAt(islands, i)));
        }),
        std::make_shared<BehaviorTree::Selector>(NodeList{completedBranch, currentBranch, lockedBranch}),
        Action([bar = m_progressBar, current] { SetActive(bar, current); }),
        std::make_shared<BehaviorTree::Sequence>(NodeList{
            Action([setSwipeAndArrows] { setSwipeAndArrows(false); }),
            Play(fadeIn),
            WaitWhilePlaying(fadeIn),
            Action([animation = m_showChapterAnimationCommand, i] {
                // Runs once the fade-in has stopped playing, so the island isn't swapped halfway
                // through it.
                if (animation) animation->Execute(i);
            }),
            Action([hexidents, command = m_showHexidentsCommand, asset, i, shown] {
                // A locked chapter turns the hexidents off and skips the command. The holder is
                // dereferenced only now, after the fetch has filled it.
                SetActive(hexidents, shown);
                if (shown && command) command->Execute(*asset, i, false);
            }),
            Condition([activity = m_currentActivityState] { return activity && activity->Value() == std::optional<std::string>("Lobby"); }),
            Play(colour),
            Play(fadeOut),
            WaitWhilePlaying(fadeOut),
            Action([setSwipeAndArrows] { setSwipeAndArrows(true); }),
        }),
    });
}

} // namespace Client::Runtime
