/*
 * Builds the overlay in code and wires it both ways: the button's click listener calls the
 * blocker, and the blocker holds a reference to the button.
 */
#include "game/Sources/Runtime/System/Ads/AdBlockerOverlay.h"

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/ads/AdBlocker/AdBlocker.h"

namespace Client::Runtime::AdBlockerOverlay {

void Build(Engine::SceneBuildContext&) {
    Engine::GameObject& canvas = Look::Canvas(CanvasName, nullptr, SortingOrder);
    auto& blocker = canvas.AddComponent<SolVendar::Ads::AdBlocker>();
    Engine::GameObject& cover = Look::Stretched(ButtonName, canvas.GetTransform(), {0, 0}, {1, 1});
    Look::Shape(cover, nullptr, {0, 0, 0, 0.2f}, true); // a player sees that the game is held
    auto& button = cover.AddComponent<Engine::Button>();
    // The listener keeps a Ref and tests it at each click, so a click with no blocker behind it
    // does nothing.
    button.onClick.AddListener([overlay = Engine::Ref<SolVendar::Ads::AdBlocker>(&blocker)] {
        if (overlay) overlay->OnButtonClick();
    });
    blocker.button = Engine::Ref<Engine::Button>(&button);
    // Only the cover is switched off; the canvas object that carries the blocker is left active.
    cover.SetActive(false);
}

} // namespace Client::Runtime::AdBlockerOverlay
