#include "apps/hexgame/Cli/BootScene.h"

#include "apps/hexgame/Cli/Frame.h"
#include "engine/App/Runtime.h"
#include "engine/Render/Camera.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"

namespace Hexgame {

void OpenBootScene(Engine::Runtime& runtime) {
    runtime.Scenes().CreateScene("Boot");
    Engine::GameObject& eye = Engine::GameObject::Create("Main Camera");
    Engine::Camera& camera = eye.AddComponent<Engine::Camera>();
    camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(Hexgame::kBackground);
    // It only clears: seeing every layer, it drew the level's board a second time from its
    // own place, far too large (hidden in large windows, where the SDL renderer drops shapes
    // that far out, and over the whole frame in small ones).
    camera.SetCullingMask(0);
}

} // namespace Hexgame
