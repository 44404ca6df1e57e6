#pragma once

namespace Client::Runtime::GameLayers {

// The game's named layers. Cells carry their colliders on "Cell"; "Bank" holds the hand's
// stacks; "FakeSun" the lights' stand-in objects.
inline constexpr int kCell = 8;
inline constexpr int kBank = 9;
inline constexpr int kFakeSun = 10;

// Names the game's layers in the engine's layer table; calling it again changes nothing.
void Register();

} // namespace Client::Runtime::GameLayers
