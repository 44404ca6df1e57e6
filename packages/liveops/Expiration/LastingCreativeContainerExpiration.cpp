/*
 * Keeps a list of expiry watches in step with the lasting creatives last announced by a container.
 * OnPrepared stops the old watches and adds new ones, and OnReleased takes each out when its
 * Released event fires. Old and new watches can therefore stand in m_watches together until the
 * old ones make their next pass.
 */
#include "packages/liveops/Expiration/LastingCreativeContainerExpiration.h"

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"

namespace SolVendar::LiveOpsSdk {

LastingCreativeContainerExpiration::LastingCreativeContainerExpiration(ILastingCreativeContainer& lastingCreativeContainer,
                                                                       std::shared_ptr<ITime> time, std::shared_ptr<ILiveOpsLogger> logger)
    : m_time(std::move(time)), m_logger(std::move(logger)) {
    if (!m_time || !m_logger) throw Engine::ArgumentNullError("The lasting creative expiration needs a clock and a logger.");
    // The handler captures a bare this, so the connection is a member; being declared last, it is
    // destroyed first, before the list the handler uses.
    m_prepared = lastingCreativeContainer.LastingCreativesPrepared().Connect(
        [this](ILastingCreativeContainer&, const LastingCreativeList& list) { OnPrepared(list); });
}

std::vector<std::shared_ptr<Expiration>> LastingCreativeContainerExpiration::LastingCreativeExpirations() const {
    // A snapshot that may still include stopped watches which have not yet released.
    std::vector<std::shared_ptr<Expiration>> expirations;
    for (const auto& watch : m_watches) expirations.push_back(watch.expiration);
    return expirations;
}

void LastingCreativeContainerExpiration::OnPrepared(const LastingCreativeList& lastingCreatives) {
    // Stop only sets a flag, so no watch leaves the list during this loop.
    for (const auto& watch : m_watches) watch.expiration->Stop();
    for (const auto& lastingCreative : lastingCreatives) {
        const Engine::DateTime validTo = lastingCreative->ValidTo();
        // MinValue means no end. A watch on it would find it earlier than now and expire the
        // creative on its first pass.
        if (validTo == Engine::DateTime::MinValue()) {
            Engine::Log::Info("[SVDLiveOps][LastingCreative][Expiration] Lasting creative received with default valid to. Id: {}",
                              lastingCreative->Id());
            continue;
        }
        // Listed before its first pass, so one that expires at once also leaves the list.
        auto expiration = std::make_shared<Expiration>(lastingCreative, m_time);
        const std::int64_t id = lastingCreative->Id();
        m_watches.push_back({expiration, expiration->Released.Connect([this, id](Expiration& released) { OnReleased(released, id); })});
        if (m_logger->Enabled())
            m_logger->Log(fmt::format("[SVDLiveOps][LastingCreative][Expiration] New lasting creative expiration added. Id: {}, ValidTo: {}",
                                      id, validTo.ToString()));
        // The first pass may release at once and erase the new entry from m_watches. That is
        // harmless here, as the loop walks the creatives and the local pointer still holds the
        // watch.
        expiration->Run();
    }
}

void LastingCreativeContainerExpiration::OnReleased(Expiration& expiration, std::int64_t id) {
    // Dropping the watch's connection here is safe: an event may lose handlers while it raises.
    std::erase_if(m_watches, [&expiration](const Watch& watch) { return watch.expiration.get() == &expiration; });
    // Uses the id captured at connection time, so the log line needs nothing from the erased
    // entry.
    Engine::Log::Info("[SVDLiveOps][LastingCreative] Lasting creative expiration removed. Id: {}", id);
}

} // namespace SolVendar::LiveOpsSdk
