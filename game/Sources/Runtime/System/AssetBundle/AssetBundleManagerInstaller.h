#pragma once

#include "engine/Di/Installer.h"

namespace Client::Runtime {

// The chapter-asset services of the application context, each one shared instance:
// ZorvikAssetBundleManager over the platform facade's bundle manager (as IAssetBundleManager
// and IAssetBundleLoader), GetChapterAssetCommand and GetLocalChapterAssetCommand (as
// themselves and their command interfaces) over the SharedChaptersAssetsState and
// FirstChapterState bound when they are first resolved (their own when none is).
// CurrentChapterState stays with GameConfigurationInstaller.
class AssetBundleManagerInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
