#pragma once

namespace SolVendar::LiveOpsSdk {

// Fills part of a request.
template <typename T>
class IRequestBuilder {
public:
    virtual ~IRequestBuilder() = default;
    virtual void Build(T& request) = 0;
};

} // namespace SolVendar::LiveOpsSdk
