/*
 * Chooses between two configuration sources and keeps its own copy of the chosen record, so reads
 * never query the sources.
 */
#pragma once

#include <memory>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/platform/ConfigProviders/IConfigProvider.h"

namespace SolVendar::Configs {

// The primary's record, or the secondary's while the primary's is missing; recomputed and
// announced whenever either source announces a change. Dispose (or destruction) drops both
// subscriptions.
template <typename T>
class FallbackConfigProvider final : public IConfigProvider<T> {
public:
    FallbackConfigProvider(std::shared_ptr<IConfigProvider<T>> primary, std::shared_ptr<IConfigProvider<T>> secondary)
        : m_primary(std::move(primary)), m_secondary(std::move(secondary)) {
        if (!m_primary || !m_secondary) throw Engine::ArgumentNullError("A fallback provider needs both sources.");
        m_primaryConnection = m_primary->ConfigUpdated.Connect([this] { OnSourceUpdated(); });
        m_secondaryConnection = m_secondary->ConfigUpdated.Connect([this] { OnSourceUpdated(); });
        // Fills the record at once, so Config is valid before any source has announced a change.
        Compute();
    }

    const T& Config() override { return m_config; }

    // The last computed record stays readable afterwards; it just stops following the sources.
    void Dispose() {
        m_primaryConnection.Disconnect();
        m_secondaryConnection.Disconnect();
    }

private:
    void Compute() {
        const T& primary = m_primary->Config();
        // The secondary is asked only when the primary's record is missing, so for a type that is
        // never missing it is not read at all.
        m_config = IsMissingConfig(primary) ? m_secondary->Config() : primary;
    }
    void OnSourceUpdated() {
        // Must come before the event, because handlers read Config again. The event is raised even
        // when the chosen record stays equal.
        Compute();
        this->ConfigUpdated.Invoke();
    }

    std::shared_ptr<IConfigProvider<T>> m_primary;
    std::shared_ptr<IConfigProvider<T>> m_secondary;
    T m_config{};
    Engine::Connection m_primaryConnection;
    Engine::Connection m_secondaryConnection;
};

} // namespace SolVendar::Configs
