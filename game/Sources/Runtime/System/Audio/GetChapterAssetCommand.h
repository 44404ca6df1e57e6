#pragma once

#include <memory>
#include <string>

#include "game/Sources/Runtime/System/API/Chapters/IGetLocalChapterAssetCommand.h"
#include "game/Sources/Runtime/System/Audio/BackgroundMusicInputs.h"

namespace Client::Runtime {

// The locally shipped chapter asset, made once: its lobby ambient bed is the clip made in
// code for `BeachIslandLobby`. The key is not consulted.
class GetLocalChapterAssetCommand final : public IGetLocalChapterAssetCommand {
public:
    std::shared_ptr<ChapterAsset> Execute(const std::string& key) override;

private:
    std::shared_ptr<ChapterAsset> m_asset;
};

// The chapter asset for a chapter's asset key. No theme bundles are downloaded yet, so every
// non-empty key gets the locally shipped asset; the empty key (a chapter without one) gets
// none. Completes at once; a cancelled token cancels it.
class GetChapterAssetCommand final : public IGetChapterAssetCommand {
public:
    explicit GetChapterAssetCommand(std::shared_ptr<IGetLocalChapterAssetCommand> local) : m_local(std::move(local)) {}

    ::Engine::Task<std::shared_ptr<ChapterAsset>> Execute(std::string key, ::Engine::CancellationToken cancellationToken) override;

private:
    std::shared_ptr<IGetLocalChapterAssetCommand> m_local;
};

} // namespace Client::Runtime
