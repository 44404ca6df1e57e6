#pragma once

#include <memory>
#include <type_traits>

namespace SolVendar::LiveOpsSdk {

// A sender's identity: the address of its whole object, whichever base it is seen through.
template <typename T>
const void* SenderOf(const T* sender) noexcept {
    if constexpr (std::is_polymorphic_v<T>)
        return dynamic_cast<const void*>(sender);
    else
        return sender;
}

// Routes a received model by who sent it; senders are compared by identity (SenderOf).
template <typename T>
class IMediator {
public:
    virtual ~IMediator() = default;
    virtual void Notify(const void* sender, std::shared_ptr<T> value) = 0;
};

} // namespace SolVendar::LiveOpsSdk
