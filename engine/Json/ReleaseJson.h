#pragma once

#include "engine/Json/Json.h"

namespace Engine {

// Frees a value's tree, leaving null: the innermost containers first, so none of them takes
// nlohmann's own way of freeing (moving every descendant onto a stack of its own), which
// costs several times more on large documents. Any depth; no recursion.
void ReleaseJson(Json& value) noexcept;

} // namespace Engine
