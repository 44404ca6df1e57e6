#pragma once

#include <functional>
#include <memory>

namespace Engine {
class WebClient;
} // namespace Engine

namespace SolVendar::AssetBundles {

// Where the bundle requests go; null: the current runtime's client, read at every request.
using WebClientSource = std::function<std::shared_ptr<Engine::WebClient>()>;

std::shared_ptr<Engine::WebClient> WebClientOf(const WebClientSource& source);

} // namespace SolVendar::AssetBundles
