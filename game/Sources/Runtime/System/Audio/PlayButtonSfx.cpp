/*
 * Connects a button's click to the sound player: waking up subscribes a listener, and each click
 * asks the concrete class for its player through a virtual call.
 */
#include "game/Sources/Runtime/System/Audio/PlayButtonSfx.h"

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"

namespace Client::Runtime {

void ButtonClickSound::Awake() {
    m_button = GetComponent<::Engine::Button>();
    ::Engine::Button* button = m_button.Get();
    if (!button) return;
    // The listener holds a Ref and checks it on each click, so it does nothing once the component
    // is gone.
    m_click = button->onClick.Connect([self = ::Engine::Ref<ButtonClickSound>(this)] {
        if (ButtonClickSound* sound = self.Get()) sound->PlaySfx();
    });
}

void ButtonClickSound::PlaySfx() {
    // A click sound never keeps the button's other listeners from running.
    try {
        // Player() is dereferenced inside the try so that an empty reference is caught as well.
        Player()->Play(PlayOneShotEffect::SoundEffect::ButtonClicks);
    } catch (const std::exception& error) {
        ::Engine::Log::Exception(error, "Button click sound");
    }
}

void PlayButtonSfx::Inject(::Engine::DiContainer& container) {
    if (m_playOneShotEffect.IsEmpty())
        if (auto player = container.TryResolve<PlayOneShotEffect>()) m_playOneShotEffect = ::Engine::Ref<PlayOneShotEffect>(player.get());
}

} // namespace Client::Runtime
