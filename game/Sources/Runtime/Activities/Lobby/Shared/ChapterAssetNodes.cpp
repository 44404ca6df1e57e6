/*
 * Gives the chapter trees a node that loads a theme through a coroutine, plus lookups that turn
 * missing chapters or islands into empty results.
 */
#include "game/Sources/Runtime/Activities/Lobby/Shared/ChapterAssetNodes.h"

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/System/SDK/LoggedTaskNode.h"

namespace Client::Runtime::ChapterAssetNodes {

namespace {

// The parameters are taken by value so that the coroutine's own frame keeps them alive across the
// co_await; references could dangle once the caller returns.
Engine::Task<> FetchTask(std::shared_ptr<IGetChapterAssetCommand> command, std::string key, int index, AssetHolder out) {
    IGetChapterAssetCommand& fetch = Engine::Deref(command, "m_getChapterAssetCommand");
    auto asset = co_await fetch.Execute(std::move(key), {});
    // An empty result is turned into an exception, so it fails the node just as a failed request
    // does, and `out` keeps its former content.
    if (!asset) throw Engine::InvalidOperationError(fmt::format("The theme of chapter {} could not be loaded.", index));
    if (out) *out = std::move(asset);
}

} // namespace

BehaviorTree::NodePtr Fetch(std::shared_ptr<IGetChapterAssetCommand> command, std::string key, int index, AssetHolder out) {
    // The node keeps its captures and passes copies, so each start can fetch anew.
    return std::make_shared<LoggedTaskNode>([command = std::move(command), key = std::move(key), index, out = std::move(out)] {
        return FetchTask(command, key, index, out);
    });
}

std::string NameOf(const std::shared_ptr<ChapterConfiguration>& chapter) { return chapter ? chapter->Name().value_or("") : std::string(); }
std::string KeyOf(const std::shared_ptr<ChapterConfiguration>& chapter) {
    return chapter ? chapter->AssetBundleKey().value_or("") : std::string();
}

Engine::Ref<Engine::GameObject> IslandAt(const Engine::Ref<IslandsState>& islands, int index) {
    if (!islands || index < 0 || index >= islands->Count()->Value()) return {};
    return (*islands)[index];
}

} // namespace Client::Runtime::ChapterAssetNodes
