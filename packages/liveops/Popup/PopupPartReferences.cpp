/*
 * Follows a '/'-joined path down the object tree, one child name at a time.
 */
#include "packages/liveops/Popup/PopupPartReferences.h"

namespace SolVendar::LiveOpsSdk {

const Engine::GameObject* PopupObjectBelow(const Engine::GameObject& from, const std::string& path) {
    const Engine::GameObject* object = &from;
    std::size_t start = 0;
    while (object && start < path.size()) {
        const std::size_t end = path.find('/', start);
        const std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const Engine::GameObject* next = nullptr;
        // The first child with the name wins; a later sibling of the same name can't be reached.
        for (int i = 0; i < object->ChildCount() && !next; ++i)
            if (object->GetChild(i).Name() == name) next = &object->GetChild(i);
        object = next;
        // For "a/b" start goes 0, 2, 3 and the loop ends.
        start = end == std::string::npos ? path.size() : end + 1;
    }
    return object;
}

} // namespace SolVendar::LiveOpsSdk
