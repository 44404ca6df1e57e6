#pragma once

#include <memory>

namespace Client::Runtime {

// Serves one configuration record to the features that read it.
template <typename T>
class IConfigurationProvider {
public:
    virtual ~IConfigurationProvider() = default;
    // The record in force; null when none can be served (the reason is logged).
    virtual std::shared_ptr<const T> Get() = 0;
};

} // namespace Client::Runtime
