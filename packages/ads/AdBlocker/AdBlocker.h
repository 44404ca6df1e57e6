#pragma once

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"

namespace SolVendar::Ads {

// The full-screen overlay that keeps touches off the game while an ad is on screen.
// - Wakes up as the one Instance; EnableAdBlocker / DisableAdBlocker switch the button's object.
// - A tap (OnButtonClick, bound to the button) sends "Ad_Blocker_Click" without payload straight
//   to the platform analytics and does nothing else.
class AdBlocker : public Engine::Behaviour {
public:
    static Engine::Ref<AdBlocker> Instance;

    Engine::Ref<Engine::Button> button;

    void Awake() override;
    virtual void EnableAdBlocker();
    virtual void DisableAdBlocker();
    virtual void OnButtonClick();
};

} // namespace SolVendar::Ads
