#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Scenes/Object.h"

namespace Engine {

// A named shader. Shader properties are addressed by ids from PropertyToID: the same name
// gives the same id for the life of the process.
class Shader final : public Object {
public:
    explicit Shader(std::string name) : Object(std::move(name)) {}

    // The shader of that name (created on first request; shared).
    static std::shared_ptr<Shader> Find(std::string_view name);
    static int PropertyToID(std::string_view name);
    // The name behind an id; empty for an id never handed out.
    static std::string IDToName(int id);

protected:
    void DestroyNow() override { MarkDestroyed(); }
};

} // namespace Engine
