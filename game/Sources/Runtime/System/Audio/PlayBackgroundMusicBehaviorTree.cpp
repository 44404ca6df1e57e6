/*
 * Builds the tree that switches music when a scene becomes active. Injection fills the look-ups,
 * the command and the player first, because the build takes its stop nodes from the player and
 * reads the chapter index at once. The nodes then run later: the first branch silences two
 * channels, fetches the chapter's asset and plays on success, and the second serves the lobby.
 */
#include "game/Sources/Runtime/System/Audio/PlayBackgroundMusicBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Commands/ExecuteAsyncCommand.h"

namespace Client::Runtime {

namespace {

using ::BehaviorTree::NodeList;
using ::BehaviorTree::NodePtr;

// The name is compared when the node runs, not when it is built; a null scene property fails the
// condition.
NodePtr SceneIs(::BehaviorTree::ReadOnlyPropertyPtr<::Engine::Scene> scene, std::string name) {
    return std::make_shared<::BehaviorTree::ConditionNode>(
        [scene = std::move(scene), name = std::move(name)] { return scene && scene->Value().Name() == name; });
}

NodePtr PlayNode(::Engine::Ref<PlayOneShotEffect> player, PlayOneShotEffect::SoundEffect sfx) {
    return std::make_shared<::BehaviorTree::ActionNode>([player = std::move(player), sfx] { player->Play(sfx); });
}

} // namespace

void PlayBackgroundMusicBehaviorTree::Inject(::Engine::DiContainer& container) {
    // Fields that already hold a value are left alone, so whatever was set before injection wins
    // over the container.
    if (!m_chapters) m_chapters = container.TryResolve<IChapterLookup>();
    if (!m_getChapterAssetsCommand) m_getChapterAssetsCommand = container.TryResolve<IGetChapterAssetCommand>();
    if (m_playOneShotEffect.IsEmpty())
        if (auto player = container.TryResolve<PlayOneShotEffect>()) m_playOneShotEffect = ::Engine::Ref<PlayOneShotEffect>(player.get());
}

NodePtr PlayBackgroundMusicBehaviorTree::Build(::BehaviorTree::ReadOnlyPropertyPtr<::Engine::Scene> scene) {
    PlayOneShotEffect& player = m_playOneShotEffect.Value();
    const int chapterIndex = m_chapters ? m_chapters->CurrentChapterIndex() : -1;
    // The scene test must stay first: a sequence ends at its first failure, so in another scene
    // neither stop node runs.
    NodeList gameField{SceneIs(scene, "Activity_Main"), player.StopLobbyAmbient(), player.StopMusic()};
    if (m_getChapterAssetsCommand && chapterIndex >= 0) {
        auto key = std::make_shared<::BehaviorTree::FuncStateProperty<std::string>>([chapters = m_chapters, chapterIndex] {
            // A chapter that is gone by now asks for the empty key, which names no asset.
            return chapters->ChapterAssetKey(chapterIndex).value_or(std::string());
        });
        // Shared slot between two nodes: the command writes its result here and the condition
        // after it reads it.
        auto asset = std::make_shared<::BehaviorTree::StateProperty<std::shared_ptr<ChapterAsset>>>();
        gameField.push_back(std::make_shared<::BehaviorTree::ExecuteAsyncCommand<std::string, std::shared_ptr<ChapterAsset>>>(
            m_getChapterAssetsCommand, key, asset));
        // A null asset ends the sequence after the stops have run, so the scene stays silent
        // instead of keeping the old music.
        gameField.push_back(std::make_shared<::BehaviorTree::ConditionNode>([asset] { return asset->Value() != nullptr; }));
        gameField.push_back(PlayNode(m_playOneShotEffect, PlayOneShotEffect::SoundEffect::Background));
    } else {
        // No chapter holds the level (or nothing fetches chapter assets): no music.
        gameField.push_back(std::make_shared<::BehaviorTree::ConditionNode>([] { return false; }));
    }
    // When the first branch fails for want of an asset, the selector still tries the second, whose
    // own scene test then fails too, so lobby music can't start in "Activity_Main".
    return std::make_shared<::BehaviorTree::Selector>(NodeList{
        std::make_shared<::BehaviorTree::Sequence>(std::move(gameField)),
        std::make_shared<::BehaviorTree::Sequence>(
            NodeList{SceneIs(scene, "Lobby"), PlayNode(m_playOneShotEffect, PlayOneShotEffect::SoundEffect::LobbyMusic)}),
    });
}

} // namespace Client::Runtime
