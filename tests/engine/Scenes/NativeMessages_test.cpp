/*
 * Checks that messages posted by name from other threads reach a behaviour on the main loop.
 * `Send` only queues: nothing arrives until the next `driver.Step()`, which looks up the object by
 * name and offers it the method and text. The receiver keeps the texts it accepts, and messages
 * nobody accepts are counted through warnings in the log.
 */
#include "engine/Scenes/NativeMessages.h"

#include <thread>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "tests/engine/App/EngineTest.h"

namespace Engine::Testing {
namespace {

class NativeMessageReceiver final : public Behaviour {
public:
    std::vector<std::string> received;
    bool OnNativeMessage(const std::string& method, const std::string& text) override {
        // Returning false means the message was not handled, which is what makes "OtherMethod" end
        // in a warning although the object exists.
        if (method != "MessageFromNative") return false;
        received.push_back(text);
        return true;
    }
};

struct NativeMessagesTest : EngineTest {
    Scene nativeScene = runtime.Scenes().CreateScene("Native");
};

TEST_F(NativeMessagesTest, DeliversInOrderOnTheNextFrameAcrossPostingThreads) {
    GameObject& object = GameObject::Create("Callbacks");
    auto& receiver = object.AddComponent<NativeMessageReceiver>();
    driver.Step();
    auto post = [](const std::string& prefix) {
        for (int i = 0; i < 100; ++i) NativeMessages::Send("Callbacks", "MessageFromNative", prefix + std::to_string(i));
    };
    std::thread a(post, "a"), b(post, "b");
    a.join();
    b.join();
    EXPECT_TRUE(receiver.received.empty()) << "nothing before the frame";
    driver.Step();
    ASSERT_EQ(receiver.received.size(), 200u);
    // The two threads may interleave in any way, so order is checked per sender: a0, b0, a1
    // passes, while a1 before a0 fails.
    int nextA = 0, nextB = 0;
    for (const std::string& text : receiver.received) {
        int& next = text[0] == 'a' ? nextA : nextB;
        EXPECT_EQ(text.substr(1), std::to_string(next++));
    }
}

TEST_F(NativeMessagesTest, UnknownObjectMethodAndDestroyedObjectsGetOneWarningEach) {
    GameObject& object = GameObject::Create("Callbacks");
    auto& receiver = object.AddComponent<NativeMessageReceiver>();
    GameObject& doomed = GameObject::Create("Doomed");
    doomed.AddComponent<NativeMessageReceiver>();
    driver.Step();
    NativeMessages::Send("Nobody", "MessageFromNative", "x");
    NativeMessages::Send("Callbacks", "OtherMethod", "y");
    NativeMessages::Send("Doomed", "MessageFromNative", "z");
    // The message was sent while the object still existed; it is destroyed before the frame that
    // delivers, giving the third warning.
    Object::Destroy(&doomed);
    driver.Step();
    EXPECT_TRUE(receiver.received.empty());
    EXPECT_EQ(log->Count(LogLevel::Warning), 3u);
    EXPECT_TRUE(log->Contains("\"Nobody\" handles \"MessageFromNative\""));
    EXPECT_TRUE(log->Contains("\"Callbacks\" handles \"OtherMethod\""));
}

} // namespace
} // namespace Engine::Testing
