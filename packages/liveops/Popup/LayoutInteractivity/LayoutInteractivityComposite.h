/*
 * Makes a list of interactivities usable as one, so a creative needs to hold and call a single
 * object.
 */
#pragma once

#include <memory>
#include <vector>

#include "packages/liveops/Popup/LayoutInteractivity/ILayoutInteractivity.h"

namespace SolVendar::LiveOpsSdk {

// Hands every interaction to each member, in order.
class LayoutInteractivityComposite final : public ILayoutInteractivity {
public:
    // No member may be null, as Interact calls each without a check; an empty list makes Interact
    // do nothing.
    explicit LayoutInteractivityComposite(std::vector<std::shared_ptr<ILayoutInteractivity>> layoutInteractivities)
        : m_layoutInteractivities(std::move(layoutInteractivities)) {}

    void Interact(const std::string& layoutComponentInternalName, ElementTypeManifest elementTypeManifest) override {
        // An exception from one member leaves the loop, so later members miss that press.
        for (const auto& member : m_layoutInteractivities) member->Interact(layoutComponentInternalName, elementTypeManifest);
    }

    const std::vector<std::shared_ptr<ILayoutInteractivity>>& Members() const noexcept { return m_layoutInteractivities; }

private:
    std::vector<std::shared_ptr<ILayoutInteractivity>> m_layoutInteractivities;
};

} // namespace SolVendar::LiveOpsSdk
