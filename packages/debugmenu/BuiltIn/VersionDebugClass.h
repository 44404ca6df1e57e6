#pragma once

#include <string>

#include "packages/debugmenu/Core/Registry/BaseDebugClass.h"

namespace Velostra::DebugMenu {

// The version page: the read-only text "Version" (short name "v") in the tab VERSION, pinned
// at (1, 0.03); set to the application's version once the page is registered.
class VersionDebugClass final : public BaseDebugClass {
public:
    static constexpr const char* TabName = "Version";

    using BaseDebugClass::BaseDebugClass;

    std::string Version;

    void Initialize() override;

    static const PageDescriptor& Describe();
    const PageDescriptor& Descriptor() const override { return Describe(); }
};

} // namespace Velostra::DebugMenu
