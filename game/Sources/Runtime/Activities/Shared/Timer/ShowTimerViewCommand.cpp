/*
 * Switches the listed objects on or off in list order for the show and hide commands.
 */
#include "game/Sources/Runtime/Activities/Shared/Timer/ShowTimerViewCommand.h"

namespace Client::Runtime::TimerViewContent {

void SetActive(const std::vector<Engine::Ref<Engine::GameObject>>& content, bool active) {
    for (const auto& object : content)
        if (object) object->SetActive(active);
}

} // namespace Client::Runtime::TimerViewContent
