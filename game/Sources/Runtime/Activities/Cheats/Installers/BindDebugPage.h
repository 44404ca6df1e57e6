#pragma once

#include "engine/Di/DiContainer.h"
#include "engine/Di/IDisposable.h"
#include "engine/Di/IInitializable.h"

namespace Client::Cheats {

// Binds a debug page as one single instance under its hooks and its own type: the container
// makes it when the context starts, which registers it with the menu, and disposes it with
// the context, which unregisters it.
template <typename TPage>
void BindDebugPage(Engine::DiContainer& container) {
    container.Bind<Engine::IInitializable, Engine::IDisposable, TPage>().template To<TPage>().AsSingle();
}

} // namespace Client::Cheats
