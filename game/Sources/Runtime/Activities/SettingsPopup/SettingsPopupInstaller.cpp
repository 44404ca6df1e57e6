/*
 * Registers three services that the settings and profile popups resolve. Each binding is made only
 * when this container has none of its own, so one bound here earlier is kept and running the
 * installer twice does not bind twice.
 */
#include "game/Sources/Runtime/Activities/SettingsPopup/SettingsPopupInstaller.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/BadWordFilter.h"
#include "game/Sources/Runtime/Configuration/SupportConfig.h"
#include "game/Sources/Runtime/System/SDK/SupportDesk.h"

namespace Client::Runtime {

void SettingsPopupInstaller::InstallBindings(Engine::DiContainer& container) {
    // The resource is read here, at install time, and the resulting config is shared by whoever
    // resolves it from this container.
    if (!container.HasOwnBinding<SupportConfig>())
        container.Bind<SupportConfig>().FromInstance(std::make_shared<SupportConfig>(SupportConfig::LoadValues()));
    if (!container.HasOwnBinding<ISupportDesk>()) container.Bind<ISupportDesk>().To<ZendeskSupportDesk>().AsSingle();
    if (!container.HasOwnBinding<IBadWordFilter>()) container.Bind<IBadWordFilter>().FromInstance(BadWordFilter::BuiltIn());
}

} // namespace Client::Runtime
