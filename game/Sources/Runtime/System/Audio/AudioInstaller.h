#pragma once

#include "engine/Di/Installer.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"

namespace Client::Runtime {

// Binds SettingsState (single, made on first use) and the audio player given in
// `m_playOneShotEffect` as its one instance; unless already bound, the chapter look-ups
// (ChapterLookup over the ChaptersConfiguration and PlayerProfile bound when first resolved).
// The chapter-asset commands come from the application's AssetBundleManagerInstaller.
class AudioInstaller final : public ::Engine::IInstaller {
public:
    ::Engine::Ref<PlayOneShotEffect> m_playOneShotEffect;

    void InstallBindings(::Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
