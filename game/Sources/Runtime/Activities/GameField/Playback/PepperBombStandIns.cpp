/*
 * Gives every rocket of a launcher the same target, the first field cell in iteration order that
 * is not the launcher's own.
 */
#include "game/Sources/Runtime/Activities/GameField/Playback/PepperBombStandIns.h"

namespace Client::Runtime {

std::vector<GetPepperBombTargetOutput> SelectPepperBombTargetCommand::Execute(
    const std::vector<GetPepperBombTargetInput>& inputs) {
    std::vector<GetPepperBombTargetOutput> outputs;
    if (!m_gameField) return outputs;
    for (const GetPepperBombTargetInput& input : inputs) {
        const FieldCoordinates* target = nullptr;
        for (const auto& cell : m_gameField->FieldCells())
            if (!(cell.first == input.LauncherCoordinate)) {
                target = &cell.first;
                break;
            }
        // An input with no other cell adds nothing; otherwise a MissileCount of 3 adds three equal
        // entries.
        if (!target) continue;
        for (int i = 0; i < input.MissileCount; ++i) outputs.push_back({input.LauncherCoordinate, *target});
    }
    return outputs;
}

} // namespace Client::Runtime
