/*
 * Registers how the play-on offer's card factory is made, leaving the moment of making it to the
 * container.
 */
#include "game/Sources/Runtime/Activities/GameOverPopup/PlayOnOfferInstaller.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/PlayOnOfferItemFactory.h"

namespace Client::Runtime {

void PlayOnOfferInstaller::InstallBindings(Engine::DiContainer& container) {
    // The lambda holds the container by reference, so that container must outlive the binding.
    container.Bind<IPlayOnOfferItemFactory>()
        .FromMethod([&container, cardTemplate = m_template](Engine::DiContainer&) {
            return std::make_shared<PlayOnOfferItemFactory>(container, cardTemplate);
        })
        .AsSingle();
}

} // namespace Client::Runtime
