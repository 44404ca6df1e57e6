#pragma once

#include <string>

namespace Engine {

class SceneManager;

// Messages from native code to named scene objects. Send is safe from any thread; the
// messages are delivered on the main thread early in the next frame, in the order sent, to
// every behaviour of the active objects of that name whose OnNativeMessage handles the method.
// A message no behaviour handles (no such object, or no handler of the method) is dropped with
// one warning naming both.
class NativeMessages final {
public:
    static void Send(std::string objectName, std::string method, std::string text);
    // The frame loop's step: delivers what was sent before this call.
    static void Deliver(SceneManager& scenes);
    // Forgets what was sent and not yet delivered (a runtime's teardown).
    static void DropPending();
    NativeMessages() = delete;
};

} // namespace Engine
