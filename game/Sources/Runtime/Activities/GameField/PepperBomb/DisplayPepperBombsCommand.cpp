/*
 * Puts bomb slots and base in step with a count; unset slots are skipped, and a negative count
 * acts like 0.
 */
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/DisplayPepperBombsCommand.h"

namespace Client::Runtime {

void DisplayPepperBombsCommand::Execute(int count) {
    for (std::size_t i = 0; i < m_pepperBombs.size(); ++i)
        if (m_pepperBombs[i]) m_pepperBombs[i]->SetActive(static_cast<int>(i) < count);
    if (m_pepperBombsBase) m_pepperBombsBase->SetActive(count > 0);
}

} // namespace Client::Runtime
