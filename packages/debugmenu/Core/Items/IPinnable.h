/*
 * Splits pinning into the state itself, the right to unpin, and the pin given by declaration, so
 * that callers depend on just the part they use.
 */
#pragma once

#include <cstdint>

#include "engine/Core/Event.h"
#include "engine/Math/Vector2.h"

namespace Velostra::DebugMenu {

class IPinnable {
public:
    virtual ~IPinnable() = default;
    virtual Engine::Event<bool>& PinnedEvent() = 0;
    virtual bool Pinned() const = 0;
    // A request that may be refused: PinnableItem ignores false while IsUnpinnable is true.
    virtual void SetPinned(bool pinned) = 0;
    virtual Engine::Vector2 ScreenPosition() const = 0;
    virtual void SetScreenPosition(Engine::Vector2 position) = 0;
};

// A pinnable item seen as the item it is (IDebugValue or IDebugMethod).
template <typename TItem>
class IPinnableItem : public virtual IPinnable {
public:
    virtual Engine::Event<IPinnableItem<TItem>&>& ItemPinnedEvent() = 0;
    virtual TItem& Item() = 0;
};

// True means that the item cannot be unpinned, not that it can.
class IUnpinnable {
public:
    virtual ~IUnpinnable() = default;
    virtual bool IsUnpinnable() const = 0;
    virtual void SetIsUnpinnable(bool unpinnable) = 0;
};

class IHardPinnable {
public:
    virtual ~IHardPinnable() = default;
    virtual bool IsHardPinned() const = 0;
    // NoPriority, the largest 32-bit value, stands for none.
    virtual std::uint32_t Priority() const = 0;
};

} // namespace Velostra::DebugMenu
