#pragma once

#include <string>

#include "packages/liveops/Popup/ElementTypeManifest.h"

namespace SolVendar::LiveOpsSdk {

// What a press in a creative's popup does (triggers, app links, stored progress): one call
// per press, with the pressed element's layout name (empty for behaviour components) and kind.
class ILayoutInteractivity {
public:
    virtual ~ILayoutInteractivity() = default;
    virtual void Interact(const std::string& layoutComponentInternalName, ElementTypeManifest elementTypeManifest) = 0;
};

} // namespace SolVendar::LiveOpsSdk
