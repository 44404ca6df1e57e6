#pragma once

namespace SolVendar::LiveOpsSdk {

// Hands a successful answer on; an error reaches the caller.
template <typename T>
class IResponseDistributor {
public:
    virtual ~IResponseDistributor() = default;
    virtual void Distribute(const T& response) = 0;
};

} // namespace SolVendar::LiveOpsSdk
