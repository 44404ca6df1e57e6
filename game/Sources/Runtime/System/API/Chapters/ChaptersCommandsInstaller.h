#pragma once

#include "engine/Di/Installer.h"

namespace Client::Runtime {

// The chapter commands of the application context, each one shared instance: the level-pack
// manager IZorvikGameChapterLevelManager (ZorvikGameChapterLevelManager) and the chapter-set
// download DownloadChaptersCommand over what the context holds when it is first resolved
// (the chapter-asset commands, the level files, the profile, the chapter states).
class ChaptersCommandsInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
