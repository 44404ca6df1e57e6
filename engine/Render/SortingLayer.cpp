/*
 * Keeps one process-wide list of layer names, in which a layer's index is both its id and its
 * value. Names are only ever appended, so an id stays valid once given out.
 */
#include "engine/Render/SortingLayer.h"

#include <mutex>
#include <vector>

namespace Engine {

namespace {

struct Layers {
    std::mutex mutex;
    std::vector<std::string> names{"Default"}; // index = id = value
};

Layers& All() {
    static Layers layers;
    return layers;
}

} // namespace

// Adding a name that is already listed returns its existing index.
int SortingLayer::Add(std::string name) {
    Layers& l = All();
    std::lock_guard lock(l.mutex);
    for (std::size_t i = 0; i < l.names.size(); ++i)
        if (l.names[i] == name) return static_cast<int>(i);
    l.names.push_back(std::move(name));
    return static_cast<int>(l.names.size() - 1);
}

int SortingLayer::NameToID(std::string_view name) {
    Layers& l = All();
    std::lock_guard lock(l.mutex);
    for (std::size_t i = 0; i < l.names.size(); ++i)
        if (l.names[i] == name) return static_cast<int>(i);
    // An unknown name gives 0, the same as "Default".
    return 0;
}

std::string SortingLayer::IDToName(int id) {
    Layers& l = All();
    std::lock_guard lock(l.mutex);
    return id >= 0 && id < static_cast<int>(l.names.size()) ? l.names[static_cast<std::size_t>(id)] : std::string();
}

// Takes no lock itself, as IsValid locks the mutex, which is not recursive.
int SortingLayer::GetLayerValueFromID(int id) { return IsValid(id) ? id : 0; }

bool SortingLayer::IsValid(int id) {
    Layers& l = All();
    std::lock_guard lock(l.mutex);
    return id >= 0 && id < static_cast<int>(l.names.size());
}

} // namespace Engine
