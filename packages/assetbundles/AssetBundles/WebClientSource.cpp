/*
 * Picks the web client for a request: the source's own when one is set, else the current
 * runtime's.
 */
#include "packages/assetbundles/AssetBundles/WebClientSource.h"

#include "engine/App/Runtime.h"
#include "engine/Net/WebClient.h"

namespace SolVendar::AssetBundles {

std::shared_ptr<Engine::WebClient> WebClientOf(const WebClientSource& source) {
    return source ? source() : Engine::Runtime::Current().LocalShared<Engine::WebClient>();
}

} // namespace SolVendar::AssetBundles
