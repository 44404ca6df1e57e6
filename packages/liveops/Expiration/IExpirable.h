#pragma once

#include <functional>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/IHasText.h"
#include "engine/Time/DateTime.h"

namespace SolVendar::LiveOpsSdk {

// Something an expiry watch marks expired once ValidTo has passed.
// - ValidTo: the end, or DateTime::MinValue() when there is none.
// - Closed: subscribes `handler` to every close that ends the watch; dropping the returned
//   connections unsubscribes.
class IExpirable : public Engine::IHasText {
public:
    virtual Engine::DateTime ValidTo() const = 0;
    virtual std::vector<Engine::Connection> Closed(std::function<void()> handler) = 0;
    virtual void SetExpired() = 0;
};

} // namespace SolVendar::LiveOpsSdk
