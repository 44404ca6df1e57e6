/*
 * Compares the kind of each interaction with the one given at construction and forwards a match
 * unchanged to the wrapped interactivity; other kinds are dropped silently.
 */
#pragma once

#include <memory>

#include "packages/liveops/Popup/LayoutInteractivity/ILayoutInteractivity.h"

namespace SolVendar::LiveOpsSdk {

// Passes on only the interactions of one element kind.
class ElementTypeManifestInteractivityProxy final : public ILayoutInteractivity {
public:
    // The wrapped interactivity must not be null, since Interact calls it without a check.
    ElementTypeManifestInteractivityProxy(ElementTypeManifest typeManifest, std::shared_ptr<ILayoutInteractivity> layoutInteractivity)
        : m_typeManifest(typeManifest), m_layoutInteractivity(std::move(layoutInteractivity)) {}

    void Interact(const std::string& layoutComponentInternalName, ElementTypeManifest elementTypeManifest) override {
        if (elementTypeManifest == m_typeManifest) m_layoutInteractivity->Interact(layoutComponentInternalName, elementTypeManifest);
    }

private:
    ElementTypeManifest m_typeManifest;
    // Shared ownership lets several proxies with different kinds wrap one object.
    std::shared_ptr<ILayoutInteractivity> m_layoutInteractivity;
};

} // namespace SolVendar::LiveOpsSdk
