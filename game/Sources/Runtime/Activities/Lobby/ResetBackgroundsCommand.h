#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Lobby/BackgroundView.h"

namespace Client::Runtime {

// Shows the background of a chapter: its canvas group fully visible and blocking, every other
// one hidden. A chapter without a background (or no view) logs an error and changes nothing.
class ResetBackgroundsCommand final {
public:
    explicit ResetBackgroundsCommand(Engine::Ref<BackgroundView> view) : m_view(std::move(view)) {}
    void Execute(int chapterIndex);

private:
    Engine::Ref<BackgroundView> m_view;
};

} // namespace Client::Runtime
