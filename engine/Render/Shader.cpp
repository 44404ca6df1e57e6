/*
 * Hands out shaders and property ids by name and keeps them for the life of the process. Find
 * holds one shared shader per name, while PropertyToID and IDToName work on one common table. Each
 * table has its own mutex, held for the whole lookup and insert, so two threads asking for a new
 * name get the same result.
 */
#include "engine/Render/Shader.h"

#include <map>
#include <mutex>
#include <vector>

namespace Engine {

namespace {

struct PropertyNames {
    std::mutex mutex;
    std::map<std::string, int, std::less<>> ids;
    std::vector<std::string> names;
};

PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

} // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    std::lock_guard lock(mutex);
    auto it = shaders.find(name);
    if (it != shaders.end()) return it->second;
    auto shader = std::make_shared<Shader>(std::string(name));
    shaders.emplace(std::string(name), shader);
    return shader;
}

int Shader::PropertyToID(std::string_view name) {
    PropertyNames& n = Names();
    std::lock_guard lock(n.mutex);
    auto it = n.ids.find(name);
    if (it != n.ids.end()) return it->second;
    // The id is the index the name is about to take in `names`: the first gets 0, the next 1.
    int id = static_cast<int>(n.names.size());
    n.names.emplace_back(name);
    n.ids.emplace(std::string(name), id);
    return id;
}

std::string Shader::IDToName(int id) {
    PropertyNames& n = Names();
    std::lock_guard lock(n.mutex);
    return id >= 0 && id < static_cast<int>(n.names.size()) ? n.names[static_cast<std::size_t>(id)] : std::string();
}

} // namespace Engine
