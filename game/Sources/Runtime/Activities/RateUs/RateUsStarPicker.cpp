/*
 * Lights the popup's stars once at waking, from the configured start count. The provider comes
 * from Inject unless one was assigned earlier. A missing configuration or a thrown std::exception
 * leaves the count at 0, so the loop still runs and switches the stars off.
 */
#include "game/Sources/Runtime/Activities/RateUs/RateUsStarPicker.h"

#include <cstddef>
#include <exception>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"

namespace Client::Runtime {

void RateUsStarPicker::Inject(Engine::DiContainer& container) { Engine::ResolveIfUnset(m_rateUsConfigurationProvider, container); }

void RateUsStarPicker::Awake() {
    int lit = 0;
    try {
        std::shared_ptr<const RateUsConfiguration> configuration =
            m_rateUsConfigurationProvider ? m_rateUsConfigurationProvider->Get() : nullptr;
        if (configuration) lit = configuration->StartStarsCount;
        else Engine::Log::Error("The rate-us popup has no configuration; its stars start off");
    } catch (const std::exception& e) {
        Engine::Log::Error("The rate-us configuration cannot be read: {}", e.what());
    }
    // With a count of 3 and five stars, positions 0 to 2 go on, 3 and 4 off. Null references are
    // skipped but still use up their position.
    for (std::size_t k = 0; k < m_stars.size(); ++k)
        if (Engine::GameObject* star = m_stars[k].Get()) star->SetActive(static_cast<int>(k) < lit);
}

} // namespace Client::Runtime
