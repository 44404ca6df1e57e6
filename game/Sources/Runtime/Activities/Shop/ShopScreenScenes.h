#pragma once

// The scenes the shop screen sits over, by name.
namespace Client::Runtime::ShopScreenScenes {

inline constexpr const char* Lobby = "Lobby";
inline constexpr const char* GameField = "Activity_Main";

} // namespace Client::Runtime::ShopScreenScenes
