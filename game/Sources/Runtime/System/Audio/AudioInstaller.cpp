#include "game/Sources/Runtime/System/Audio/AudioInstaller.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/System/Audio/SettingsState.h"

namespace Client::Runtime {

void AudioInstaller::InstallBindings(::Engine::DiContainer& container) {
    container.Bind<SettingsState>().AsSingle();
    container.Bind<PlayOneShotEffect>().FromInstance(m_playOneShotEffect);
}

} // namespace Client::Runtime
