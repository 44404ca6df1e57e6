/*
 * Adds an editable amount to a number stored inside the profile's daily challenge record. The
 * button handler looks the record up at each press, walks its serialised field list with a small
 * visitor that remembers the address of one field, and adds to the integer through that address.
 * The visitor lives for one call only, so no pointer into the record is kept between presses.
 */
#include "game/Sources/Runtime/Activities/Cheats/General/DailyChallengeDebugClass.h"

#include <string_view>
#include <type_traits>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/DailyChallengeData.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/debugmenu/Core/Attributes/DebugMethod.h"
#include "packages/debugmenu/Core/Attributes/DebugValue.h"
#include "packages/debugmenu/Core/Members/PageBuilder.h"

namespace Client::Cheats {

namespace {

// The record's stored milestone progress, found through its field list: the record offers no
// setter, and the page writes the field as it is stored.
struct RewardProgressField {
    // Stays null when no int field of the wanted name is visited, which the caller uses as its
    // failure signal.
    int* field = nullptr;
    template <typename T>
    void Field(std::string_view name, T& value) {
        // The type test is made at compile time, so for fields of other types the assignment is
        // never compiled; their address would not fit an int pointer. The name must match the
        // record's field list exactly, so renaming it there means changing it here too.
        if constexpr (std::is_same_v<T, int>)
            if (name == "m_rewardProgress") field = &value;
    }
};

} // namespace

DailyChallengeDebugClass::DailyChallengeDebugClass(Engine::DiContainer& container)
    : m_playerProfile(container.TryResolve<Runtime::PlayerProfile>()) {}

// With a stored progress of 4 and Progress set to 3, one press stores 7 and a second press 10.
void DailyChallengeDebugClass::AddRewardProgress() {
    // The raw pointer is null both without a profile and with a profile that has no record.
    Runtime::DailyChallengeData* data = m_playerProfile ? m_playerProfile->DailyChallengeData().get() : nullptr;
    RewardProgressField found;
    if (data) Runtime::DailyChallengeData::VisitJson(*data, found);
    // One test covers three cases: no profile, no record, and a record whose field list lacks the
    // expected integer.
    if (!found.field) {
        Engine::Log::Error("DailyChallengeDebugClass: the profile holds no daily challenge record");
        return;
    }
    *found.field += Progress;
}

const Velostra::DebugMenu::PageDescriptor& DailyChallengeDebugClass::Describe() {
    // Progress is listed as a field, so the menu works on the same member that the handler reads
    // at the next press.
    static const Velostra::DebugMenu::PageDescriptor descriptor =
        Velostra::DebugMenu::PageBuilder<DailyChallengeDebugClass>()
            .Field(HEX_DEBUG_MEMBER(DailyChallengeDebugClass::Progress), Velostra::DebugMenu::DebugValue("Progress", "", TabName))
            .Method(HEX_DEBUG_MEMBER(DailyChallengeDebugClass::AddRewardProgress),
                    Velostra::DebugMenu::DebugMethod("Add progress", "", TabName))
            .Build();
    return descriptor;
}

} // namespace Client::Cheats
