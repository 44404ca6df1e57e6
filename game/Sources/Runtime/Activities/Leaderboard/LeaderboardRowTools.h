#pragma once

#include <chrono>
#include <string>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Math/Color.h"
#include "engine/Render/Sprite.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectTransform.h"

// What the league list and the global ranking's list share about their rows and moves.
namespace Client::Runtime::LeaderboardRowTools {

// A new active copy of `row`'s object made through the scene's container (its components
// injected), at the scene's root; a missing template is an InvalidOperationError naming `what`.
template <typename TView>
Engine::Ref<TView> Copy(const Engine::Ref<TView>& row, Engine::DiContainer& container, const char* what) {
    if (!row)
        throw Engine::InvalidOperationError(std::string(what) + ": the row template is not set.");
    Engine::GameObject& copy = container.InstantiatePrefab(row->GetGameObject());
    copy.SetActive(true);
    return copy.template GetComponent<TView>();
}

// A flat sprite of one colour (the rows' backgrounds differ by sprite, as do the title's).
std::shared_ptr<Engine::Sprite> Flat(Engine::Color color);
// The row's rectangle; a row without one is an InvalidOperationError.
Engine::RectTransform& RectOf(Engine::GameObject& row);
// The row's canvas group, added when it has none.
Engine::CanvasGroup& GroupOf(Engine::GameObject& row);
// Waits `delay`; false when `token` ended the wait.
Engine::Task<bool> Wait(std::chrono::milliseconds delay, Engine::CancellationToken token);
// The move's task with a failure logged under `what` (and passed on); a cancellation ends it.
Engine::Task<> Logged(Engine::Task<> move, std::string what);

} // namespace Client::Runtime::LeaderboardRowTools
