/*
 * Wraps a creative container and keeps a stored list of the models still to be displayed.
 * Enqueuing adds the model and subscribes to the creative's Displayed event; that event leads to
 * OnDisplayed, which takes the model out again. Both load the whole cache, change it and write it
 * back.
 */
#include "packages/liveops/CreativeContainers/CacheCreativesContainerProxy.h"

#include <algorithm>

#include "engine/Core/Errors.h"

namespace SolVendar::LiveOpsSdk {

CacheCreativesContainerProxy::CacheCreativesContainerProxy(std::shared_ptr<ICreativeContainer> creativeContainer,
                                                           std::shared_ptr<IDataCache<std::optional<CreativesCache>>> dataCache)
    : m_creativeContainer(std::move(creativeContainer)), m_dataCache(std::move(dataCache)) {
    if (!m_creativeContainer || !m_dataCache) throw Engine::ArgumentNullError("The creatives cache proxy needs a container and a data cache.");
}

void CacheCreativesContainerProxy::EnqueueCreative(std::shared_ptr<Creative> creative) {
    if (creative) {
        CreativesCache cache = m_dataCache->LoadData().value_or(CreativesCache{});
        cache.CreativeModels.push_back(creative->Model());
        m_dataCache->CacheData(cache);
        m_displayed[creative.get()] = creative->Displayed.Connect([this](Creative& displayed) { OnDisplayed(displayed); });
    }
    // Comes last: the model is stored and the subscription in place before the inner container can
    // act on the creative. The move also empties the pointer, which the lines above still need.
    m_creativeContainer->EnqueueCreative(std::move(creative));
}

void CacheCreativesContainerProxy::OnDisplayed(Creative& creative) {
    const auto found = m_displayed.find(&creative);
    if (found == m_displayed.end()) return;
    // Moved to a local so the map entry can go now while the connection object lives until this
    // function returns.
    Engine::Connection connection = std::move(found->second);
    m_displayed.erase(found);
    CreativesCache cache = m_dataCache->LoadData().value_or(CreativesCache{});
    // Matches by id and removes one entry: if two cached models share an id, displaying one
    // creative leaves the second model stored.
    const auto model = std::find_if(cache.CreativeModels.begin(), cache.CreativeModels.end(),
                                    [&creative](const CreativeModel& held) { return held.Id == creative.Id(); });
    if (model != cache.CreativeModels.end()) cache.CreativeModels.erase(model);
    m_dataCache->CacheData(cache);
}

} // namespace SolVendar::LiveOpsSdk
