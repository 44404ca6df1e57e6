/*
 * Finds a label's picture by scanning Labels in order; a match with no sprite set returns null
 * without logging an error.
 */
#include "game/Sources/Runtime/Activities/Shared/Shop/ProductLabels.h"

#include "engine/Core/Log.h"

namespace Client::Runtime {

std::shared_ptr<Engine::Sprite> ProductLabels::GetLabelSpriteById(const std::string& id) const {
    for (const LabelEntity& label : Labels)
        if (label.Id == id) return label.BackgoungSprite;
    Engine::Log::Error("{}", "label with id " + id + " not found!");
    return nullptr;
}

} // namespace Client::Runtime
