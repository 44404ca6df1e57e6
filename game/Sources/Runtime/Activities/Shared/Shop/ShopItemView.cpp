/*
 * Lets a cloned card view have its fill command reference remapped to the clone's own.
 */
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemView.h"

#include "game/Sources/Runtime/Activities/Shared/Shop/InitShopItemCommand.h"

namespace Client::Runtime {

void ShopItemView::RemapReferences(const Engine::CloneMap& map) { map.Remap(m_initShopItemCommand); }

} // namespace Client::Runtime
