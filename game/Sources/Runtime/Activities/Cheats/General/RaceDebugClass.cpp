/*
 * Ends the player's current race stage with a chosen finishing place. It finds the player among
 * the stage's racers, builds a winners list from the others, puts the player into the wanted slot
 * and asks the race service to end the race. The checks come before the first write, so a rejected
 * request leaves the stage as it was.
 */
#include "game/Sources/Runtime/Activities/Cheats/General/RaceDebugClass.h"

#include <optional>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Race/RaceService.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/RaceData.h"
#include "packages/debugmenu/Core/Attributes/DebugMethod.h"
#include "packages/debugmenu/Core/Members/PageBuilder.h"

namespace Client::Cheats {

RaceDebugClass::RaceDebugClass(Engine::DiContainer& container)
    : m_profile(container.TryResolve<Runtime::PlayerProfile>()), m_race(container.TryResolve<Runtime::RaceService>()) {}

// Places count from 1; 0 means that the player is left out of the winners.
void RaceDebugClass::CompleteWithPlace(int place) {
    if (!m_profile) {
        Engine::Log::Error("Race cheats: no player profile; nothing changed");
        return;
    }
    const std::shared_ptr<Runtime::RaceData>& race = m_profile->RaceData;
    // With no race, or a stage not started, there is nothing to complete, and the press ends
    // without a log line.
    if (!race || !race->StageStarted) return;
    const std::shared_ptr<Runtime::RaceStage>& stage = race->CurrentRaceStage;
    if (!stage || !m_race) {
        Engine::Log::Error("Race cheats: the started stage has no racers or no race service runs; nothing changed");
        return;
    }
    // Racer keys are plain integers, so an optional marks "not found" without reserving a key
    // value for it.
    std::optional<int> player;
    for (const auto& [key, racer] : stage->Racers)
        if (racer && racer->IsPlayer) {
            player = key;
            break;
        }
    if (!player) {
        Engine::Log::Error("Race cheats: the stage has no player racer; nothing changed");
        return;
    }
    // The others are listed in the order in which the racer map is walked, not by their progress
    // in the race.
    std::vector<int> winners;
    for (const auto& [key, racer] : stage->Racers)
        if (key != *player) winners.push_back(key);
    // Checked before the indexing below: with 4 other racers the slots are 0 to 3, so place 4 is
    // the last one accepted.
    if (place > static_cast<int>(winners.size())) {
        Engine::Log::Error("Race cheats: place {} is beyond the {} other racers; nothing changed", place, winners.size());
        return;
    }
    // The player replaces the racer in that slot, and the list keeps its length. With others 1, 2,
    // 4, 5, player 3 and place 2, the result is 1, 3, 4, 5; with place 0 it stays 1, 2, 4, 5.
    if (place > 0) winners[place - 1] = *player;
    // The winners must be stored before the service ends the race, so that they are in place when
    // it runs. The stage reference is not used after that call.
    stage->WinnersIds = std::move(winners);
    m_race->EndRaceByTimer();
}

const Velostra::DebugMenu::PageDescriptor& RaceDebugClass::Describe() {
    using namespace Velostra::DebugMenu;
    using Page = RaceDebugClass;
    // The table is made on the first call and then reused.
    static const PageDescriptor descriptor =
        PageBuilder<Page>()
            .Method(HEX_DEBUG_MEMBER(Page::Complete1st), DebugMethod("Complete 1st", "", TabName))
            .Method(HEX_DEBUG_MEMBER(Page::Complete2nd), DebugMethod("Complete 2nd", "", TabName))
            .Method(HEX_DEBUG_MEMBER(Page::Complete3rd), DebugMethod("Complete 3rd", "", TabName))
            .Method(HEX_DEBUG_MEMBER(Page::CompleteNoRewards), DebugMethod("Complete no rewards", "", TabName))
            .Build();
    return descriptor;
}

} // namespace Client::Cheats
