/*
 * Shows the streak's progress and changes it from three menu actions. Each action hands Write a
 * small function from the current progress to the new one, so the null checks, the read and the
 * store sit in one place. The record is fetched from the profile on each call and not kept, so a
 * call works on whatever record the profile then returns.
 */
#include "game/Sources/Runtime/Activities/Cheats/General/StreakDebugClass.h"

#include <algorithm>
#include <climits>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/Streak.h"
#include "packages/debugmenu/Core/Attributes/DebugMethod.h"
#include "packages/debugmenu/Core/Attributes/DebugValue.h"
#include "packages/debugmenu/Core/Members/PageBuilder.h"

namespace Client::Cheats {

StreakDebugClass::StreakDebugClass(Engine::DiContainer& container) : m_profile(container.TryResolve<Runtime::PlayerProfile>()) {}

int StreakDebugClass::StreakProgress() const {
    const auto streak = m_profile ? m_profile->Streak() : nullptr;
    return streak ? streak->Progress() : 0;
}

template <typename F>
void StreakDebugClass::Write(F progress) {
    const auto streak = m_profile ? m_profile->Streak() : nullptr;
    if (!streak) {
        Engine::Log::Error("Streak cheats: no profile or no streak record; nothing changed");
        return;
    }
    // Reads the old value and stores the new one in a single step; the passed function alone
    // decides the limits.
    streak->SetProgress(progress(streak->Progress()));
}

void StreakDebugClass::AddStreakScore() {
    // The test comes before the addition because INT_MAX + 1 would overflow a signed int; at
    // INT_MAX the value stays put.
    Write([](int current) { return current < INT_MAX ? current + 1 : INT_MAX; });
}

void StreakDebugClass::AddStreakScore100() {
    Write([](int) { return 100; });
}

void StreakDebugClass::SubtractStreakScore() {
    // Clamping to 1..101 before subtracting bounds the result on both sides: 0 becomes 1 and gives
    // 0, 50 gives 49, 250 becomes 101 and gives 100.
    Write([](int current) { return std::clamp(current, 1, 101) - 1; });
}

const Velostra::DebugMenu::PageDescriptor& StreakDebugClass::Describe() {
    using namespace Velostra::DebugMenu;
    using Page = StreakDebugClass;
    static const PageDescriptor descriptor =
        PageBuilder<Page>()
            .Property("m_streakProgress", &Page::StreakProgress,
                      DebugValue("Streak Progress:", "Current Streak Progress", TabName, GroupName, "", true))
            .Method(HEX_DEBUG_MEMBER(Page::AddStreakScore), DebugMethod("Add Streak Progress", "", TabName, GroupName))
            .Method(HEX_DEBUG_MEMBER(Page::AddStreakScore100), DebugMethod("Set Streak Progress = 100", "", TabName, GroupName))
            .Method(HEX_DEBUG_MEMBER(Page::SubtractStreakScore), DebugMethod("Subtract Streak Progress", "", TabName, GroupName))
            .Build();
    return descriptor;
}

} // namespace Client::Cheats
