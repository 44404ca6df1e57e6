/*
 * Builds the sequence that dresses the lobby for the player's chapter. Build works in two stages:
 * the level, chapter index, stored progress and locked island are computed at once and captured by
 * value, while the theme, the paratroopers' delay and the new progress are produced as the steps
 * run and passed on in shared slots. The theme fetch has to come first, since the ambience and the
 * hexidents both read its slot. Inject must have run before Build, which dereferences the chapter
 * configuration and the profile straight away.
 */
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/InitChapterViewBehaviorTree.h"

#include <string>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/ChapterAssetNodes.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/ChapterProgress.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/LobbyNodes.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/MetaProgress.h"
#include "game/Sources/Runtime/Configuration/ChapterConfigurationExtensions.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using namespace LobbyNodes;
namespace Chapters = ChapterConfigurationExtensions;

using ChapterAssetNodes::KeyOf;
using ChapterAssetNodes::NameOf;

} // namespace

// Clone copies the members, so a copy's scene references need remapping to the cloned hierarchy. A
// new Engine::Ref member needs its own line here; the shared_ptr services are left out because
// clones share them.
void InitChapterViewBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    ComponentBehaviorTree::RemapReferences(map);
    map.Remap(m_chapterNameText);
    map.Remap(m_percentageText);
    map.Remap(m_slider);
    map.Remap(m_chapterProgressView);
    map.Remap(m_previousButton);
    map.Remap(m_nextButton);
    map.Remap(m_sliderFakeFillEffect);
    map.Remap(m_islandsState);
    map.Remap(m_lobbyHexidentsFlyDelayState);
    map.Remap(m_setLockedIslandGraphicsCommand);
    map.Remap(m_showParatroopersCommand);
    map.Remap(m_showHexidentsCommand);
    map.Remap(m_playOneShotEffect);
}

void InitChapterViewBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    if (!m_selectedChapterState) m_selectedChapterState = container.TryResolve<SelectedChapterState>();
    if (!m_getChapterAssetCommand) m_getChapterAssetCommand = container.TryResolve<IGetChapterAssetCommand>();
    if (!m_sendGenericAnalyticsEventCommand)
        m_sendGenericAnalyticsEventCommand = container.TryResolve<Analytics::SendGenericAnalyticsEventCommand>();
    if (!m_playerProfile) m_playerProfile = container.TryResolve<PlayerProfile>();
    if (!m_chaptersConfiguration) m_chaptersConfiguration = container.TryResolve<ChaptersConfiguration>();
    if (!m_gameConfigurationProvider) m_gameConfigurationProvider = container.TryResolve<GameConfigurationProvider>();
    // This member is an Engine::Ref, not a shared_ptr, so the resolved player is wrapped through
    // its raw pointer. If the container has none, the reference stays empty and the ambience step
    // does nothing.
    if (!m_playOneShotEffect)
        if (auto player = container.TryResolve<PlayOneShotEffect>()) m_playOneShotEffect = Engine::Ref<PlayOneShotEffect>(player.get());
}

// Looks the level up again when called instead of using Build's values, so the event names the
// chapter holding the level at that moment.
BehaviorTree::NodePtr InitChapterViewBehaviorTree::SendAnalytics(float newProgress) const {
    const ChaptersConfiguration& chapters = Engine::Deref(m_chaptersConfiguration, "m_chaptersConfiguration");
    const int level = Engine::Deref(m_playerProfile, "m_playerProfile").CurrentLevel();
    return SendMetaProgress(m_sendGenericAnalyticsEventCommand, NameOf(Chapters::GetChapterByLevelIndex(level, chapters).second), newProgress);
}

NodePtr InitChapterViewBehaviorTree::Build() {
    const auto chapters = m_chaptersConfiguration;
    const auto profile = m_playerProfile;
    const ChaptersConfiguration& order = Engine::Deref(chapters, "m_chaptersConfiguration");
    const int level = Engine::Deref(profile, "m_playerProfile").CurrentLevel();
    const int count = static_cast<int>(order.Count());
    const int c = Chapters::GetChapterIndex(level, order)->Value();
    if (c < 0) Engine::Log::Error("No chapter holds level {}; the lobby shows chapter 1.", level);
    // The chapter drawn: c, or the first one for a level outside every chapter.
    const int shown = c < 0 ? 0 : c;
    const auto chapter = count > 0 ? Chapters::GetChapterByIndex(shown, order) : nullptr;
    const bool isFirst = Chapters::IsFirstChapter(level, order)->Value();
    const bool isLast = Chapters::IsLastChapter(level, order)->Value();
    // Null in the last chapter and when no chapter holds the level: with 5 chapters, c = 3 takes
    // entry 4, while c = 4 and c = -1 take none.
    const auto nextChapter = c >= 0 && c + 1 < count ? (*order.ChaptersOrder)[static_cast<std::size_t>(c + 1)].second : nullptr;
    const float previous = ChapterProgress::StoredPrevious();
    const int percent = ChapterProgress::Percent(previous);
    // The locked look: island c + 1 before the last chapter, c − 1 in the last of several;
    // -1 for none (one chapter, or no chapter holding the level).
    int locked = -1;
    // With 5 chapters, c = 2 locks island 3, and c = 4, being the last, locks island 3 as well; a
    // single chapter with c = 0 meets neither condition and stays at -1.
    if (c >= 0 && !isLast && c + 1 < count)
        locked = c + 1;
    else if (c >= 1 && count > 1)
        locked = c - 1;
    const auto nextIndex = std::make_shared<BehaviorTree::StateProperty<int>>(-1);
    // These slots live on the heap and are captured by pointer: the steps run after Build has
    // returned, and what one writes a later one must read.
    const auto newProgress = std::make_shared<BehaviorTree::StateProperty<float>>(0.0f);
    const auto flyDelay = std::make_shared<double>(0.0);
    const auto asset = std::make_shared<std::shared_ptr<ChapterAsset>>();
    const auto islands = m_islandsState;

    // An empty step stands in when no island is locked, so the main sequence keeps the same shape
    // and gets no null node.
    NodePtr lockedLook = Action([] {});
    if (locked >= 0) {
        NodeList steps;
        if (locked == c + 1) {
            steps.push_back(Action([nextIndex, c] { nextIndex->SetValue(c + 1); }));
            steps.push_back(ChapterAssetNodes::Fetch(m_getChapterAssetCommand, KeyOf(nextChapter), c + 1));
        }
        // The islands are looked up when the step runs, and each is wrapped in a temporary
        // property because the command takes properties, the locked island first and the current
        // one second.
        steps.push_back(Action([graphics = m_setLockedIslandGraphicsCommand, islands, locked, c] {
            using Island = BehaviorTree::StateProperty<Engine::Ref<Engine::GameObject>>;
            Engine::Deref(graphics, "m_setLockedIslandGraphicsCommand")
                .Execute(std::make_shared<Island>(ChapterAssetNodes::IslandAt(islands, locked)),
                         std::make_shared<Island>(ChapterAssetNodes::IslandAt(islands, c)));
        }));
        lockedLook = std::make_shared<BehaviorTree::Sequence>(std::move(steps));
    }

    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        ChapterAssetNodes::Fetch(m_getChapterAssetCommand, KeyOf(chapter), shown, asset),
        Action([player = m_playOneShotEffect, provider = m_gameConfigurationProvider, asset] {
            // Ambience is optional: a missing player, theme or clip ends the step early without an
            // error, and a missing configuration falls back to the volume of a default
            // GameConfiguration.
            if (!player || !*asset || !(*asset)->LobbyAmbientSoundEffect) return;
            const auto configuration = provider ? provider->Configuration() : nullptr;
            player->PlayClip((*asset)->LobbyAmbientSoundEffect, PlayOneShotEffect::Type::LobbyAmbient,
                             configuration ? configuration->ChapterMusicVolume : GameConfiguration{}.ChapterMusicVolume);
        }),
        Action([label = m_chapterNameText, name = NameOf(chapter)] { SetLabel(label, name + " "); }),
        Action([view = m_chapterProgressView] { SetActive(view, true); }),
        Action([label = m_percentageText, percent] { SetLabel(label, std::to_string(percent)); }),
        Action([slider = m_slider] {
            if (slider) slider->SetValue(ChapterProgress::StoredPrevious());
        }),
        Action([islands] {
            // Every island is switched off before the shown one is switched on; in the reverse
            // order none would stay visible.
            if (!islands) return;
            for (int n = 0, total = islands->Count()->Value(); n < total; ++n) SetActive((*islands)[n], false);
        }),
        Action([islands, shown] { SetActive(ChapterAssetNodes::IslandAt(islands, shown), true); }),
        Action([button = m_previousButton, isFirst] {
            if (isFirst) SetActive(button, false);
        }),
        Action([button = m_nextButton, isLast] {
            if (isLast) SetActive(button, false);
        }),
        Action([selected = m_selectedChapterState, shown] { Engine::Deref(selected, "m_selectedChapterState").SetValue(shown); }),
        lockedLook,
        Action([paratroopers = m_showParatroopersCommand, flyDelay, c] {
            // Before the first population there is nothing to drop onto: no drop, no delay.
            ShowParatroopersCommand& drop = Engine::Deref(paratroopers, "m_showParatroopersCommand");
            if (c >= 0 && !drop.m_hexidents.empty()) *flyDelay = drop.Execute(c);
        }),
        Action([newProgress, profile, chapters] { newProgress->SetValue(ChapterProgress::OfLevel(profile->CurrentLevel(), *chapters)); }),
        If([newProgress, previous, c] { return c >= 0 && newProgress->Value() > previous; },
           std::make_shared<BehaviorTree::Sequence>(NodeList{
               Action([delay = m_lobbyHexidentsFlyDelayState, flyDelay] {
                   // Written only when progress has grown; otherwise the state keeps its former
                   // value. With a stored 0.4, a new 0.5 passes the condition and a new 0.4 does
                   // not.
                   if (delay) delay->SetValue(*flyDelay);
               }),
               std::make_shared<BehaviorTree::FuncBehaviorTree<>>([self = Engine::Ref<InitChapterViewBehaviorTree>(*this), newProgress] {
                   // The node is made when the sequence gets here, because newProgress holds 0
                   // until the step before the condition has run.
                   return Engine::Deref(self, "the chapter view").SendAnalytics(newProgress->Value());
               }),
           })),
        Action([hexidents = m_showHexidentsCommand, asset, shown] { Engine::Deref(hexidents, "m_showHexidentsCommand").Execute(*asset, shown, false); }),
    });
}

} // namespace Client::Runtime
