#pragma once

#include <string>
#include <utility>

namespace SolVendar::LiveOpsSdk {

struct PopupTemplate;

// The authored fields of an element component: only the template (its scene builder or the
// bundle loader, through PopupTemplate) writes them; everything else reads.
class PopupElementAuthoredFields {
public:
    const std::string& AuthoredInternalName() const noexcept { return m_internalName; }
    const std::string& AuthoredDescription() const noexcept { return m_description; }

private:
    friend struct PopupTemplate;
    std::string m_internalName;
    std::string m_description;
};

// Writes the authored fields of a popup template's components.
struct PopupTemplate {
    static void SetInternalName(PopupElementAuthoredFields& element, std::string internalName) {
        element.m_internalName = std::move(internalName);
    }
    static void SetDescription(PopupElementAuthoredFields& element, std::string description) {
        element.m_description = std::move(description);
    }
};

} // namespace SolVendar::LiveOpsSdk
