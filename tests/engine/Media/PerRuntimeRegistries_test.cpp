#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/App/Runtime.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Media/Collider.h"
#include "engine/Media/Collider2D.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/UiSystem.h"

namespace Engine::Testing {
namespace {

// Runs a check inside its runtime's frame, where that runtime is the current one.
struct Probe final : Behaviour {
    std::function<void()> check;
    void Update() override {
        if (check) check();
    }
};

// What one runtime's queries see.
struct Seen {
    std::size_t colliders = 0, colliders2D = 0, cameras = 0, audioSources = 0, uiHits = 0;
    Collider* hit = nullptr;
    EventSystem* eventSystem = nullptr;
    Camera* mainCamera = nullptr;
    int screenWidth = 0;
};

Seen Look() {
    Seen seen;
    seen.colliders = Collider::Active().size();
    seen.colliders2D = Collider2D::Active().size();
    seen.cameras = Camera::AllCameras().size();
    seen.audioSources = AudioSource::Active().size();
    seen.uiHits = UiSystem::RaycastAll({5, 5}).size();
    RaycastHit hit;
    if (Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit)) seen.hit = hit.collider.Get();
    seen.eventSystem = EventSystem::Current();
    seen.mainCamera = Camera::Main().Get();
    seen.screenWidth = Screen::Width();
    return seen;
}

// One runtime with a scene holding one of everything that registers itself when enabled.
struct World {
    Runtime runtime;
    Scene scene = runtime.Scenes().CreateScene("World");
    Probe* probe = nullptr;
    BoxCollider* collider = nullptr;
    BoxCollider* spare = nullptr; // disabled until a test enables it
    Camera* camera = nullptr;
    EventSystem* eventSystem = nullptr;

    explicit World(int screenWidth) {
        Screen::SetSize(screenWidth, 300);
        GameObject& object = GameObject::Create("Things");
        probe = &object.AddComponent<Probe>();
        collider = &object.AddComponent<BoxCollider>();
        spare = &object.AddComponent<BoxCollider>();
        spare->SetEnabled(false);
        object.AddComponent<BoxCollider2D>();
        object.AddComponent<AudioSource>();
        camera = &object.AddComponent<Camera>();
        eventSystem = &object.AddComponent<EventSystem>();
        GameObject& canvasObject = GameObject::Create<RectTransform>("Canvas");
        canvasObject.AddComponent<Canvas>().RefreshRootRect();
        canvasObject.AddComponent<GraphicRaycaster>();
        GameObject& imageObject = GameObject::Create<RectTransform>("Image", &canvasObject.GetTransform());
        auto& rect = dynamic_cast<RectTransform&>(imageObject.GetTransform());
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        imageObject.AddComponent<Image>();
    }

    // What the queries see during this runtime's next frame.
    Seen LookInFrame() {
        Seen seen;
        probe->check = [&] { seen = Look(); };
        runtime.RunFrame();
        probe->check = nullptr;
        return seen;
    }
};

TEST(PerRuntimeRegistries, TwoRuntimesInOneProcessNeverSeeEachOther) {
    auto first = std::make_unique<World>(400);
    Seen alone = first->LookInFrame();

    auto second = std::make_unique<World>(640); // now the current runtime
    Seen inSecond = Look();
    EXPECT_EQ(inSecond.colliders, 1u);
    EXPECT_EQ(inSecond.colliders2D, 1u);
    EXPECT_EQ(inSecond.cameras, 1u);
    EXPECT_EQ(inSecond.audioSources, 1u);
    EXPECT_EQ(inSecond.uiHits, alone.uiHits);
    EXPECT_EQ(inSecond.hit, second->collider);
    EXPECT_EQ(inSecond.eventSystem, second->eventSystem);
    EXPECT_EQ(inSecond.mainCamera, second->camera);
    EXPECT_EQ(inSecond.screenWidth, 640);

    // An object of the first runtime enabled while the second is current joins its own.
    first->spare->SetEnabled(true);
    EXPECT_EQ(Collider::Active().size(), 1u);

    Seen inFirst = first->LookInFrame();
    EXPECT_EQ(inFirst.colliders, 2u);
    EXPECT_EQ(inFirst.colliders2D, 1u);
    EXPECT_EQ(inFirst.cameras, 1u);
    EXPECT_EQ(inFirst.audioSources, 1u);
    EXPECT_EQ(inFirst.uiHits, alone.uiHits);
    EXPECT_EQ(inFirst.hit, first->collider);
    EXPECT_EQ(inFirst.eventSystem, first->eventSystem);
    EXPECT_EQ(inFirst.mainCamera, first->camera);
    EXPECT_EQ(inFirst.screenWidth, 400);

    // The first runtime's objects leave its registries, not the second's.
    first->spare->SetEnabled(false);
    second.reset();
    Seen afterSecond = Look();
    EXPECT_EQ(afterSecond.colliders, 1u);
    EXPECT_EQ(afterSecond.hit, first->collider);
    EXPECT_EQ(afterSecond.eventSystem, first->eventSystem);
    EXPECT_EQ(afterSecond.screenWidth, 400);
    EXPECT_EQ(afterSecond.uiHits, alone.uiHits);
    EXPECT_GT(alone.uiHits, 0u);
}

} // namespace
} // namespace Engine::Testing
