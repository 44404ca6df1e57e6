/*
 * Turns a chapter asset key into one shared asset built in memory, handed back in an already
 * finished task.
 */
#include "game/Sources/Runtime/System/Audio/GetChapterAssetCommand.h"

#include "game/Sources/Runtime/System/Audio/GeneratedClips.h"

namespace Client::Runtime {

std::shared_ptr<ChapterAsset> GetLocalChapterAssetCommand::Execute(const std::string&) {
    // Built on the first call and kept, so later calls return the same object and a change made
    // through one pointer shows in all.
    if (!m_asset) {
        m_asset = std::make_shared<ChapterAsset>();
        m_asset->LobbyAmbientSoundEffect = GeneratedClips::Make(PlayOneShotEffect::SoundEffect::BeachIslandLobby);
    }
    return m_asset;
}

::Engine::Task<std::shared_ptr<ChapterAsset>> GetChapterAssetCommand::Execute(std::string key,
                                                                              ::Engine::CancellationToken cancellationToken) {
    using Result = ::Engine::Task<std::shared_ptr<ChapterAsset>>;
    // Tested first, so a cancelled token wins even over an empty key.
    if (cancellationToken.IsCancellationRequested()) return Result::FromCanceled();
    if (key.empty() || !m_local) return Result::FromResult(nullptr);
    return Result::FromResult(m_local->Execute(key));
}

} // namespace Client::Runtime
