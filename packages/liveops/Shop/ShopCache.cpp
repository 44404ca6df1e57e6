/*
 * Stores one catalogue as JSON in a file and reads it back, with a null pointer standing for no
 * catalogue in both directions.
 */
#include "packages/liveops/Shop/ShopCache.h"

#include <optional>

#include <fmt/format.h>

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "packages/liveops/Json/JSON.h"

namespace SolVendar::LiveOpsSdk {
namespace {

// The type name the lines show; empty without a catalogue.
std::string_view TypeName(const ShopPtr& shop) { return shop ? "Shop" : ""; }

} // namespace

// Delegates to the other constructor, which takes the folder as given and so needs no current
// runtime.
ShopCache::ShopCache(std::shared_ptr<ILiveOpsLogger> logger)
    : ShopCache(std::move(logger), Engine::Runtime::Current().App().PersistentDataPath()) {}

ShopCache::ShopCache(std::shared_ptr<ILiveOpsLogger> logger, const std::filesystem::path& persistentDataPath)
    : m_logger(std::move(logger)), m_filePath(persistentDataPath / "LiveOps" / "shop.json") {
    if (!m_logger) throw Engine::ArgumentNullError("The shop cache needs a logger.");
}

ShopPtr ShopCache::LoadShop() {
    // nullopt is the fallback for the read, so a failed read and a stored null both end as a null
    // shop.
    auto read = JSON::DeserializeFromFile<std::optional<Shop>>(m_filePath, std::nullopt);
    ShopPtr shop = read ? std::make_shared<const Shop>(std::move(*read)) : nullptr;
    if (m_logger->Enabled()) m_logger->Log(fmt::format("[SVDLiveOps][Files] Load shop from cache {}.", TypeName(shop)));
    return shop;
}

void ShopCache::CacheShop(const ShopPtr& shop) {
    if (m_logger->Enabled()) m_logger->Log(fmt::format("[SVDLiveOps][Files] Cache shop {}.", TypeName(shop)));
    // A null shop can't be dereferenced, so it takes its own branch; writing null replaces the old
    // content, and the next load finds no catalogue.
    if (shop)
        JSON::SerializeToFile(m_filePath, *shop, *m_logger);
    else
        JSON::SerializeToFile(m_filePath, Engine::Json(nullptr), *m_logger);
}

} // namespace SolVendar::LiveOpsSdk
