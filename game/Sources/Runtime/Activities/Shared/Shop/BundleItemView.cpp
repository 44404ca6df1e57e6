/*
 * Wakes a bundle card with a check that its fill command is set, and points a cloned card at its
 * own command.
 */
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemView.h"

#include "engine/Core/Log.h"

namespace Client::Runtime {

void BundleItemView::Awake() {
    if (!m_initBundleItemCommand) Engine::Log::Error("The bundle card '{}' has no InitBundleItemCommand.", GetGameObject().Name());
}

void BundleItemView::RemapReferences(const Engine::CloneMap& map) { map.Remap(m_initBundleItemCommand); }

} // namespace Client::Runtime
