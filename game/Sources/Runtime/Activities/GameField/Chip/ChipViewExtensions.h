#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameField/Chip/ChipView.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/PlayChipHideCommand.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace Client::Runtime::ChipViewExtensions {

// The play-on hide command of the chip the property holds when read.
inline std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<Engine::Ref<PlayChipHideCommand>>> HidePlayOnCommand(
    std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<Engine::Ref<ChipView>>> chip) {
    return std::make_shared<BehaviorTree::FuncStateProperty<Engine::Ref<PlayChipHideCommand>>>(
        [chip] { return chip->Value()->HidePlayOnCommand(); });
}

} // namespace Client::Runtime::ChipViewExtensions
