#pragma once

#include <functional>
#include <utility>

#include "packages/platform/ConfigProviders/IConfigProvider.h"

namespace SolVendar::Configs {

// The record a function gives, cached once it is not missing: the function runs at every
// read while it gives a missing record and never again after. For a type that cannot be
// missing (a plain value) the function never runs and the record is the type's zero value.
// TriggerUpdated raises ConfigUpdated and keeps the cached record.
template <typename T>
class CustomConfigProvider final : public IConfigProvider<T> {
public:
    explicit CustomConfigProvider(std::function<T()> fetchConfig) : m_fetchConfig(std::move(fetchConfig)) {}

    const T& Config() override {
        if (IsMissingConfig(m_config) && m_fetchConfig) m_config = m_fetchConfig();
        return m_config;
    }
    void TriggerUpdated() { this->ConfigUpdated.Invoke(); }

private:
    std::function<T()> m_fetchConfig;
    T m_config{};
};

} // namespace SolVendar::Configs
