/*
 * Turns a runtime type's mangled name into readable text.
 */
#include "packages/behaviortree/Extensions/Linq/ToStringExtension.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace BehaviorTree::ToStringExtension::Detail {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so std::free must release it.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // A failed demangling falls back to the raw name.
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace BehaviorTree::ToStringExtension::Detail
