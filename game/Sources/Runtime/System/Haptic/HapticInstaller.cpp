/*
 * Registers the one-shot haptic player as a single instance and leaves the configuration provider
 * to its own BindOnce, which guards against a second binding.
 */
#include "game/Sources/Runtime/System/Haptic/HapticInstaller.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"

namespace Client::Runtime::Haptic {

void HapticInstaller::InstallBindings(::Engine::DiContainer& container) {
    container.Bind<PlayOneShotHaptic>().AsSingle();
    HapticsConfigurationProvider::BindOnce(container);
}

} // namespace Client::Runtime::Haptic
