#pragma once

#include <memory>

#include "engine/Math/Vector2.h"
#include "engine/Scenes/Behaviour.h"
#include "packages/debugmenu/Core/Desktop/DesktopDebugMenu.h"
#include "packages/debugmenu/Core/Registry/MainDebugMenu.h"

namespace Velostra::DebugMenu {

// Shows the overlay when it starts and opens or closes the main menu on a two-finger swipe
// down. A second launcher in the loaded scenes destroys its own object at start; the first
// survives scene unloads.
// The swipe: while exactly two touches are down, each finger's first and last positions are
// kept; on the first frame with another count (a finger lifted or a third one added) it
// counts when both fingers moved down by more than m_deltaConts pixels, and the positions
// are forgotten. Sideways movement does not matter.
class DebugMenuLauncher final : public Engine::Behaviour {
public:
    float m_deltaConts = 200.0f;

    void Construct(std::shared_ptr<MainDebugMenu> mainDebugMenu, std::shared_ptr<DesktopDebugMenu> desktopDebugMenu);
    bool IsDoubleSwipe();
    void SwitchDebugMenuVisibility();

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DebugMenuLauncher>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<MainDebugMenu> m_mainDebugMenu;
    std::shared_ptr<DesktopDebugMenu> m_desktopDebugMenu;
    Engine::Vector2 m_firstTouchOnePostion;
    Engine::Vector2 m_firstTouchTwoPostion;
    Engine::Vector2 m_lastOnePosition;
    Engine::Vector2 m_lastTwoPosition;
};

} // namespace Velostra::DebugMenu
