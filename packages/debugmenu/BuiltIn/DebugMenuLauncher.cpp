/*
 * Decides when the debug menus appear: Inject fetches both menus, Start either removes a surplus
 * launcher or activates the overlay, and Update polls the gesture and toggles the main menu. A
 * menu that is not bound stays null and its step is skipped. IsDoubleSwipe carries finger
 * positions from call to call and clears them when the gesture ends, so a second call in the same
 * frame would miss the swipe.
 */
#include "packages/debugmenu/BuiltIn/DebugMenuLauncher.h"

#include "engine/App/Runtime.h"
#include "engine/Di/DiContainer.h"
#include "engine/Input/Input.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"

namespace Velostra::DebugMenu {
namespace {

// A zero vector stands for "no position yet"; anything closer to the origin than 0.00001 counts as
// zero.
bool IsUnset(Engine::Vector2 position) { return position.x * position.x + position.y * position.y < 1e-10f; }

int LaunchersIn(const Engine::Scene& scene) {
    int count = 0;
    for (const auto& root : scene.GetRootGameObjects())
        if (root) count += static_cast<int>(root->GetComponentsInChildren<DebugMenuLauncher>(true).size());
    return count;
}

} // namespace

void DebugMenuLauncher::Inject(Engine::DiContainer& container) {
    Construct(container.TryResolve<MainDebugMenu>(), container.TryResolve<DesktopDebugMenu>());
}

void DebugMenuLauncher::Construct(std::shared_ptr<MainDebugMenu> mainDebugMenu,
                                  std::shared_ptr<DesktopDebugMenu> desktopDebugMenu) {
    m_mainDebugMenu = std::move(mainDebugMenu);
    m_desktopDebugMenu = std::move(desktopDebugMenu);
}

void DebugMenuLauncher::Start() {
    Engine::SceneManager& scenes = Engine::Runtime::Current().Scenes();
    // A launcher kept from an earlier scene sits in the persistent scene, which is counted apart
    // from the loaded ones. This launcher is in the total too, so 1 means it is alone.
    int launchers = LaunchersIn(scenes.PersistentScene());
    for (int i = 0; i < scenes.SceneCount(); ++i) launchers += LaunchersIn(scenes.GetSceneAt(i));
    if (launchers > 1) {
        Engine::Object::Destroy(&GetGameObject());
        return;
    }
    if (m_desktopDebugMenu) m_desktopDebugMenu->Activate();
    // A launcher under a parent is not moved; its lifetime follows that parent.
    if (!GetGameObject().Parent()) Engine::GameObject::DontDestroyOnLoad(GetGameObject());
}

void DebugMenuLauncher::Update() {
    if (IsDoubleSwipe()) SwitchDebugMenuVisibility();
}

bool DebugMenuLauncher::IsDoubleSwipe() {
    const Engine::Input& input = Engine::Input::Current();
    if (input.TouchCount() == 2) {
        const Engine::Vector2 one = input.GetTouch(0).position;
        const Engine::Vector2 two = input.GetTouch(1).position;
        // The first position is stored once per gesture, while the last one is overwritten on each
        // two-touch frame.
        if (IsUnset(m_firstTouchOnePostion)) m_firstTouchOnePostion = one;
        m_lastOnePosition = one;
        if (IsUnset(m_firstTouchTwoPostion)) m_firstTouchTwoPostion = two;
        m_lastTwoPosition = two;
        return false;
    }
    // Downward movement lowers y. With 200, a finger that starts at 900 must end below 700: 650
    // counts, 700 does not. When no gesture was recorded, all positions are zero and 0 < -200 is
    // false.
    const bool swiped = m_lastOnePosition.y < m_firstTouchOnePostion.y - m_deltaConts &&
                        m_lastTwoPosition.y < m_firstTouchTwoPostion.y - m_deltaConts;
    m_firstTouchOnePostion = m_firstTouchTwoPostion = m_lastOnePosition = m_lastTwoPosition = {};
    return swiped;
}

void DebugMenuLauncher::SwitchDebugMenuVisibility() {
    if (!m_mainDebugMenu) return;
    if (m_mainDebugMenu->IsActive())
        m_mainDebugMenu->Deactivate();
    else
        m_mainDebugMenu->Activate();
}

} // namespace Velostra::DebugMenu
