/*
 * Adapts the live shop and the live-operations client to the small interfaces that the analytics
 * commands read. Nothing is cached, so each call reflects the current state. The two differ when
 * data is missing: the shop source throws, the creatives source returns an empty list.
 */
#include "game/Sources/Runtime/System/Analytics/LiveOpsAnalyticsSources.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "packages/liveops/LiveOps/LiveOps.h"

namespace Client::Runtime::Analytics {

namespace {
// A missing state and a state without a shop end in the same error. The reference does not extend
// the shop's life, so callers copy what they need at once.
const SolVendar::LiveOpsSdk::Shop& ShopOf(const std::shared_ptr<ShopState>& state) {
    const auto shop = state ? state->Value() : nullptr;
    if (!shop) throw Engine::NullReferenceError("The shop has not been fetched.");
    return *shop;
}
} // namespace

std::vector<std::vector<std::string>> ShopStateAnalyticsSource::SectionProductIds() const {
    std::vector<std::vector<std::string>> sections;
    // The section name is dropped, and a section without items still adds an empty list, so the
    // outer size equals the number of sections.
    for (const auto& [name, section] : ShopOf(m_state).Sections) {
        auto& ids = sections.emplace_back();
        for (const auto& item : section.Items) ids.push_back(item.ProductId);
    }
    return sections;
}

std::string ShopStateAnalyticsSource::ConfigRef() const { return ShopOf(m_state).ConfigRef; }
int ShopStateAnalyticsSource::CatalogId() const { return ShopOf(m_state).Id; }
std::vector<std::string> ShopStateAnalyticsSource::StoreProductIds() const { return ShopOf(m_state).StoreProductIds; }

// A source bound on purpose wins over the one built from the state. The built one is not bound, so
// each call makes another wrapper over the same state.
std::shared_ptr<IShopAnalyticsSource> ShopStateAnalyticsSource::Resolve(Engine::DiContainer& container) {
    if (auto bound = container.TryResolve<IShopAnalyticsSource>()) return bound;
    if (auto state = container.TryResolve<ShopState>()) return std::make_shared<ShopStateAnalyticsSource>(std::move(state));
    return nullptr;
}

std::vector<std::string> LiveOpsCreativesAnalyticsSource::CreativeIds() const {
    std::vector<std::string> ids;
    if (!m_client) return ids;
    // Null entries are skipped, so the result can be shorter than the client's list.
    for (const auto& creative : m_client->Creatives())
        if (creative) ids.push_back(std::to_string(creative->Id()));
    return ids;
}

// Follows the same precedence as the shop source, and callers must accept null.
std::shared_ptr<ILiveOpsCreativesSource> LiveOpsCreativesAnalyticsSource::Resolve(Engine::DiContainer& container) {
    if (auto bound = container.TryResolve<ILiveOpsCreativesSource>()) return bound;
    if (auto client = container.TryResolve<SolVendar::LiveOpsSdk::LiveOps>())
        return std::make_shared<LiveOpsCreativesAnalyticsSource>(std::move(client));
    return nullptr;
}

} // namespace Client::Runtime::Analytics
