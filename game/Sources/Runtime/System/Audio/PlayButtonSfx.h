#pragma once

#include "engine/Core/Event.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"

namespace Client::Runtime {

// The click sound of a button: when created, takes the button on its own object and adds a
// click listener that plays ButtonClicks on `m_playOneShotEffect`; the listener goes when
// the component is destroyed. Without a button it does nothing; a failed play (no player) is
// logged and the click's other listeners still run.
class ButtonClickSound : public ::Engine::Behaviour {
public:
    ::Engine::Ref<::Engine::Button> m_button;

    // Plays ButtonClicks now (what a click does); a failed play is logged.
    void PlaySfx();

protected:
    ButtonClickSound() = default;
    ButtonClickSound(const ButtonClickSound& other) : ::Engine::Behaviour(other) {}

    void Awake() override;
    void OnDestroy() override { m_click.Disconnect(); }
    virtual ::Engine::Ref<PlayOneShotEffect> Player() const = 0;

private:
    ::Engine::Connection m_click;
};

// The click sound of a scene button; the player is injected.
class PlayButtonSfx final : public ButtonClickSound {
public:
    ::Engine::Ref<PlayOneShotEffect> m_playOneShotEffect;

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<PlayButtonSfx>(*this); }

protected:
    void Inject(::Engine::DiContainer& container) override;
    ::Engine::Ref<PlayOneShotEffect> Player() const override { return m_playOneShotEffect; }
};

// The click sound of an offer icon; the loader that makes the icon sets the player.
class PlaySpecialOfferButtonSfx final : public ButtonClickSound {
public:
    const ::Engine::Ref<PlayOneShotEffect>& GetPlayOneShotEffect() const noexcept { return m_playOneShotEffect; }
    void SetPlayOneShotEffect(::Engine::Ref<PlayOneShotEffect> player) { m_playOneShotEffect = std::move(player); }

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<PlaySpecialOfferButtonSfx>(*this); }

protected:
    ::Engine::Ref<PlayOneShotEffect> Player() const override { return m_playOneShotEffect; }

private:
    ::Engine::Ref<PlayOneShotEffect> m_playOneShotEffect;
};

// The click sound of the piggy-bank icon; the loader that makes the icon sets the player.
class PlayPiggyIconButtonSfx final : public ButtonClickSound {
public:
    const ::Engine::Ref<PlayOneShotEffect>& GetPlayOneShotEffect() const noexcept { return m_playOneShotEffect; }
    void SetPlayOneShotEffect(::Engine::Ref<PlayOneShotEffect> player) { m_playOneShotEffect = std::move(player); }

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<PlayPiggyIconButtonSfx>(*this); }

protected:
    ::Engine::Ref<PlayOneShotEffect> Player() const override { return m_playOneShotEffect; }

private:
    ::Engine::Ref<PlayOneShotEffect> m_playOneShotEffect;
};

} // namespace Client::Runtime
