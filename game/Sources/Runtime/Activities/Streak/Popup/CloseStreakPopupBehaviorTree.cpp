/*
 * Builds the sequence that closes the popup and hands the sound back to the lobby. The level and
 * its chapter are looked up while the tree is built, but the chapter's asset is fetched by the
 * first step and passed to the later ambience step through a shared holder. The steps then run
 * strictly in order: fetch, analytics, old sounds stopped, lobby sounds started, scene unloaded.
 * Only the fetch may fail without ending the sequence through its own wrapper.
 */
#include "game/Sources/Runtime/Activities/Streak/Popup/CloseStreakPopupBehaviorTree.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Configuration/ChapterConfigurationExtensions.h"
#include "game/Sources/Runtime/System/Analytics/ScreenAnalyticsNodes.h"
#include "game/Sources/Runtime/System/SDK/LoggedTaskNode.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"

namespace Client::Runtime {

namespace {

using AssetHolder = std::shared_ptr<std::shared_ptr<ChapterAsset>>;

// The pointers are taken by value so that the coroutine owns them while it is suspended, whatever
// happens to the lambda that started it. `out` is written only on success, so an empty holder
// means that there is no asset.
Engine::Task<> Fetch(std::shared_ptr<IGetChapterAssetCommand> command, std::shared_ptr<ChapterConfiguration> chapter, int level,
                     AssetHolder out) {
    // The throw fails the task node; `AlwaysSuccess` around that node in `Build` lets the sequence
    // go on to the close.
    if (!chapter) throw Engine::InvalidOperationError(fmt::format("No chapter holds level {}; the lobby ambience is skipped.", level));
    const std::string key = chapter->AssetBundleKey().value_or("");
    auto asset = co_await Engine::Deref(command, "m_getChapterAssetsCommand").Execute(key, {});
    if (!asset) throw Engine::InvalidOperationError(fmt::format("The theme '{}' could not be loaded; the lobby ambience is skipped.", key));
    *out = std::move(asset);
}

} // namespace

void CloseStreakPopupBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sceneLoader, container);
    Engine::ResolveIfUnset(m_playOneShotEffect, container);
    Engine::ResolveIfUnset(m_profile, container);
    Engine::ResolveIfUnset(m_chaptersConfiguration, container);
    Engine::ResolveIfUnset(m_getChapterAssetsCommand, container);
    Engine::ResolveIfUnset(m_gameConfigurationProvider, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr CloseStreakPopupBehaviorTree::Build() {
    const int level = Engine::Deref(m_profile, "m_profile").CurrentLevel();
    std::shared_ptr<ChapterConfiguration> chapter;
    if (m_chaptersConfiguration) {
        // A negative index means that no chapter holds the level; `chapter` then stays null and
        // `Fetch` reports it when the first step runs.
        const int index = ChapterConfigurationExtensions::GetChapterIndex(level, *m_chaptersConfiguration)->Value();
        if (index >= 0) chapter = ChapterConfigurationExtensions::GetChapterByIndex(index, *m_chaptersConfiguration);
    }
    // Two levels of pointer are needed: both lambdas copy the outer one now, while the inner one
    // is still null, and `Fetch` fills it later. Capturing a plain asset pointer would freeze the
    // null.
    const auto asset = std::make_shared<std::shared_ptr<ChapterAsset>>();
    const auto player = m_playOneShotEffect;
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<LoggedTaskNode>(
            [command = m_getChapterAssetsCommand, chapter, level, asset] { return Fetch(command, chapter, level, asset); })),
        Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, Analytics::Screens::StreakPopup, "Close"),
        player ? player->StopStreakAmbient() : TreeNodes::Action([] {}),
        player ? player->StopMusic() : TreeNodes::Action([] {}),
        TreeNodes::Action([player] {
            if (player) player->Play(PlayOneShotEffect::SoundEffect::LobbyMusic);
        }),
        TreeNodes::Action([player, provider = m_gameConfigurationProvider, asset] {
            // `*asset` is tested as the step runs, after the fetch has ended; a missing asset or
            // clip leaves just the music playing.
            if (!player || !*asset || !(*asset)->LobbyAmbientSoundEffect) return;
            const auto configuration = provider ? provider->Configuration() : nullptr;
            player->PlayClip((*asset)->LobbyAmbientSoundEffect, PlayOneShotEffect::Type::LobbyAmbient,
                             configuration ? configuration->ChapterAmbientSoundVolume : GameConfiguration{}.ChapterAmbientSoundVolume);
        }),
        Engine::Deref(m_sceneLoader, "m_sceneLoader").UnloadScene("StreakPopup"),
    });
}

} // namespace Client::Runtime
