/*
 * Raises the wheel's progress from the menu and then flags the lobby to show the change. Both
 * actions share Add, which reads the current progress, adds in a wider type, stores the capped sum
 * and sets the flag last. The profile and the flag are looked up once, when the page is built.
 */
#include "game/Sources/Runtime/Activities/Cheats/General/WinnersWheelDebugClass.h"

#include <algorithm>
#include <climits>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/WinnersWheelData.h"
#include "game/Sources/Runtime/System/State/WinnersWheelStates.h"
#include "packages/debugmenu/Core/Attributes/DebugMethod.h"
#include "packages/debugmenu/Core/Members/PageBuilder.h"

namespace Client::Cheats {

WinnersWheelDebugClass::WinnersWheelDebugClass(Engine::DiContainer& container)
    : m_profile(container.TryResolve<Runtime::PlayerProfile>()),
      m_showUpdate(container.TryResolve<Runtime::ShowLobbyWinnersWheelUpdateState>()) {}

void WinnersWheelDebugClass::Add(int amount) {
    const auto wheel = m_profile ? m_profile->WinnersWheelData() : nullptr;
    if (!wheel) {
        Engine::Log::Error("Winners wheel cheats: no profile or no wheel record; nothing changed");
        return;
    }
    // The sum is formed in long long so that it can't overflow before the cap: INT_MAX - 3 plus 10
    // gives INT_MAX + 7, which is stored as INT_MAX.
    const long long sum = static_cast<long long>(wheel->WinnersWheelProgress()) + amount;
    wheel->SetWinnersWheelProgress(static_cast<int>(std::min<long long>(sum, INT_MAX)));
    // The flag is set only after the new progress is stored. It is optional: without it the
    // progress still changes.
    if (m_showUpdate) m_showUpdate->SetValue(true);
}

const Velostra::DebugMenu::PageDescriptor& WinnersWheelDebugClass::Describe() {
    using namespace Velostra::DebugMenu;
    using Page = WinnersWheelDebugClass;
    static const PageDescriptor descriptor = PageBuilder<Page>()
                                                 .Method(HEX_DEBUG_MEMBER(Page::AddProgress), DebugMethod("Add 1 progress", "", TabName))
                                                 .Method(HEX_DEBUG_MEMBER(Page::Add10Progress), DebugMethod("Add 10 progress", "", TabName))
                                                 .Build();
    return descriptor;
}

} // namespace Client::Cheats
