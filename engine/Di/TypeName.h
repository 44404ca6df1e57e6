#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// Readable name of a type for messages ("Engine::Transform" rather than a mangled name).
std::string TypeName(const std::type_info& type);

template <typename T>
const std::string& TypeNameOf() {
    static const std::string name = TypeName(typeid(T));
    return name;
}

} // namespace Engine
