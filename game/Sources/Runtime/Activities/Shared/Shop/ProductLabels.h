#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Render/Sprite.h"

namespace Client::Runtime {

// One card label: its catalogue id and its background picture.
struct LabelEntity {
    std::string Id;
    std::shared_ptr<Engine::Sprite> BackgoungSprite;
};

// The card labels the catalogue may name ("best_value", ...).
class ProductLabels final {
public:
    std::vector<LabelEntity> Labels;

    // The background of the first label with `id`; none, with the error "label with id <id> not
    // found!", when no label has it.
    std::shared_ptr<Engine::Sprite> GetLabelSpriteById(const std::string& id) const;
};

} // namespace Client::Runtime
