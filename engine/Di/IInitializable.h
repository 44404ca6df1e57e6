#pragma once

namespace Engine {

// Bound as a contract (Bind<IInitializable, ...>), Initialize runs once in the start phase
// after the context's installation, before the Start of the context's components.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

} // namespace Engine
