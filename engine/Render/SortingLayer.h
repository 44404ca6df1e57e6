#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Sorting layers order renderers and canvases before their sorting order does. Layer
// "Default" has id 0 and value 0; added layers draw above the ones added before them.
class SortingLayer final {
public:
    // Adds a layer above every existing one; returns its id (the existing id for a known name).
    static int Add(std::string name);
    // 0 for an unknown name (the engine's fallback to "Default").
    static int NameToID(std::string_view name);
    // Empty for an unknown id.
    static std::string IDToName(int id);
    // The drawing rank of the layer; 0 for an unknown id.
    static int GetLayerValueFromID(int id);
    static bool IsValid(int id);

    SortingLayer() = delete;
};

} // namespace Engine
