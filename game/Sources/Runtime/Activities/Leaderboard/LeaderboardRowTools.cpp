/*
 * Helpers for the leaderboard rows: sprites and components they need, and coroutine wrappers that
 * settle how a cancelled or failed move ends.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardRowTools.h"

#include "engine/Core/Log.h"
#include "engine/Render/Texture.h"
#include "engine/Tasks/Delay.h"

namespace Client::Runtime::LeaderboardRowTools {

std::shared_ptr<Engine::Sprite> Flat(Engine::Color color) {
    auto texture = std::make_shared<Engine::Texture2D>(4, 4);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) texture->SetPixel(x, y, color);
    // Pixel writes take effect on the texture only once applied, so this precedes the sprite.
    texture->Apply();
    return Engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f});
}

Engine::RectTransform& RectOf(Engine::GameObject& row) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(&row.GetTransform());
    if (!rect)
        throw Engine::InvalidOperationError("The leaderboard row '" + row.Name() + "' has no rect transform.");
    return *rect;
}

Engine::CanvasGroup& GroupOf(Engine::GameObject& row) {
    if (auto group = row.GetComponent<Engine::CanvasGroup>())
        return *group;
    return row.AddComponent<Engine::CanvasGroup>();
}

// The parameters are taken by value so that they live in the coroutine's frame across the wait.
Engine::Task<bool> Wait(std::chrono::milliseconds delay, Engine::CancellationToken token) {
    try {
        co_await Engine::Delay(delay, token);
    } catch (const Engine::OperationCanceledError&) {
        co_return false;
    }
    // The delay can finish just as the token is cancelled; checking again reports that case as
    // false too.
    co_return !token.IsCancellationRequested();
}

Engine::Task<> Logged(Engine::Task<> move, std::string what) {
    try {
        // After a cancellation the awaiting code sees a normal finish, so it cannot tell the two
        // apart by exception.
        co_await move;
    } catch (const Engine::OperationCanceledError&) {
    } catch (...) {
        Engine::Log::Exception(std::current_exception(), what);
        throw;
    }
}

} // namespace Client::Runtime::LeaderboardRowTools
