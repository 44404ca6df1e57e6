/*
 * Keeps only the manager's address, so the manager must outlive its use here.
 */
#include "packages/ads/Providers/AdProvider.h"

namespace SolVendar::Ads {

Engine::Task<> AdProvider::Init(AdManager& manager) {
    adManager = &manager;
    co_return;
}

} // namespace SolVendar::Ads
