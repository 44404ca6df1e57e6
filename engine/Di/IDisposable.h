#pragma once

namespace Engine {

// Bound as a contract (Bind<IDisposable, ...>), Dispose runs once when the context goes
// (its scene is unloaded, or the application ends), for every instance it created.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Engine
