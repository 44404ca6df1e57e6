/*
 * Registers the audio services with the container; the chapter look-ups are built by a factory on
 * first resolve and then shared.
 */
#include "game/Sources/Runtime/System/Audio/AudioInstaller.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/System/Audio/ChapterLookup.h"
#include "game/Sources/Runtime/System/Audio/SettingsState.h"

namespace Client::Runtime {

void AudioInstaller::InstallBindings(::Engine::DiContainer& container) {
    container.Bind<SettingsState>().AsSingle();
    container.Bind<PlayOneShotEffect>().FromInstance(m_playOneShotEffect);
    // An earlier binding wins, so an installer that supplies its own look-ups has to run before
    // this one.
    if (!container.HasBinding<IChapterLookup>())
        container.Bind<IChapterLookup>()
            .FromMethod([](::Engine::DiContainer& c) {
                // Both dependencies are looked up at resolve time, so they may be bound after this
                // installer has run.
                return std::make_shared<ChapterLookup>(c.TryResolve<ChaptersConfiguration>(), c.TryResolve<PlayerProfile>());
            })
            .AsSingle();
}

} // namespace Client::Runtime
