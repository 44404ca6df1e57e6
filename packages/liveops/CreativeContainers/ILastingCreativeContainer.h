#pragma once

#include "engine/Core/Event.h"
#include "packages/liveops/CreativeContainers/LastingCreativesCollection.h"

namespace SolVendar::LiveOpsSdk {

class ILastingCreativeContainer;
// (sender, the set's list).
using LastingCreativesEvent = Engine::Event<ILastingCreativeContainer&, const LastingCreativeList&>;

// The current set of lasting creatives and the announcements of a set made ready.
class ILastingCreativeContainer {
public:
    virtual ~ILastingCreativeContainer() = default;
    // Null before the first set.
    virtual const LastingCreativeList* LastingCreatives() const = 0;
    virtual LastingCreativesEvent& LastingCreativesPrepared() = 0;
    virtual LastingCreativesEvent& LastingCreativesLoaded() = 0;
};

} // namespace SolVendar::LiveOpsSdk
