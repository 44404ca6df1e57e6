#pragma once

namespace Engine {
class Runtime;
}

namespace Hexgame {

// The scene "Boot" with the camera "Main Camera", which clears the frame to the game's
// background until the start-up's scenes draw. It lives for the whole run and sees no layer:
// every later scene is drawn by its own cameras only.
void OpenBootScene(Engine::Runtime& runtime);

} // namespace Hexgame
