/*
 * Feeds a debug page from the frame counter: construction looks the counter up, Initialize
 * subscribes to its changes, and each change is stored as the float the page displays until
 * Dispose disconnects.
 */
#include "packages/debugmenu/BuiltIn/FpsDebugClass.h"

#include "engine/Di/DiContainer.h"
#include "packages/debugmenu/Core/Attributes/DebugValue.h"
#include "packages/debugmenu/Core/Attributes/DebugValueColor.h"
#include "packages/debugmenu/Core/Attributes/PinnedDebugItem.h"
#include "packages/debugmenu/Core/Members/PageBuilder.h"

namespace Velostra::DebugMenu {

FpsDebugClass::FpsDebugClass(Engine::DiContainer& container) {
    if (auto counter = container.TryResolve<FpsCounterModel>()) m_fpsCounterModel = Engine::Ref<FpsCounterModel>(counter.get());
}

void FpsDebugClass::Initialize() {
    // The handler captures this, so the connection must not outlive the page.
    if (m_fpsCounterModel) m_fpsChanged = m_fpsCounterModel->Changed().Connect([this](int fps) { OnFpsChanged(fps); });
    BaseDebugClass::Initialize();
}

void FpsDebugClass::Dispose() {
    m_fpsChanged.Disconnect();
    BaseDebugClass::Dispose();
}

const PageDescriptor& FpsDebugClass::Describe() {
    // Built on the first call and shared by all instances. The ranges meet at their ends and the
    // first match wins, so 30 is green and 15 is yellow.
    static const PageDescriptor descriptor =
        PageBuilder<FpsDebugClass>()
            .Property(HEX_DEBUG_MEMBER(FpsDebugClass::Fps), &FpsDebugClass::SetFps,
                      DebugValue("FPS", "Display current fps", "Diagnostic", "", "", true),
                      DebugValueColor(Colors::Green, 30, 61), DebugValueColor(Colors::Yellow, 15, 30),
                      DebugValueColor(Colors::Red, 0, 15), PinnedDebugItem(1, 0))
            .Build();
    return descriptor;
}

} // namespace Velostra::DebugMenu
