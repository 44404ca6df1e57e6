/*
 * Builds the consent form from code and wires it up as the bridge's way of asking the player. The
 * two buttons share one answer holder, and whichever is pressed first empties it, which is what
 * makes the reply single.
 */
#include "game/Sources/Runtime/System/SDK/ConsentFormPanel.h"

#include <memory>
#include <utility>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/consent/GoogleCMP/GoogleCMP.h"

namespace Client::Runtime::ConsentFormPanel {

void Show(std::function<void(bool accepted)> answer) {
    Engine::GameObject& canvas = Look::Canvas(CanvasName, nullptr, SortingOrder);
    // The answer may come after a scene change, so the form must survive one.
    Engine::GameObject::DontDestroyOnLoad(canvas);
    Engine::GameObject& dim = Look::Stretched("Dim", canvas.GetTransform(), {0, 0}, {1, 1});
    Look::Shape(dim, nullptr, Engine::Color{0, 0, 0, 0.6f}, true); // takes the presses meant for what is under it
    Engine::GameObject& panel = Look::Box("Panel", canvas.GetTransform(), {0.5f, 0.5f}, {0, 0}, {940, 760});
    Look::Panel(panel);
    Look::Label(Look::Box("Title", panel.GetTransform(), {0.5f, 1}, {0, -110}, {840, 120}), Look::FontSize::Title).SetText("Your privacy");
    Look::Label(Look::Box("Body", panel.GetTransform(), {0.5f, 0.5f}, {0, 40}, {840, 200}))
        .SetText("We and our partners use your data to show ads that fit you.");
    // Shared by both listeners, which outlive this call; a copy in each would let both buttons
    // answer.
    const auto answered = std::make_shared<std::function<void(bool)>>(std::move(answer));
    // The listeners hold a reference that can be tested, because the canvas may be gone by the
    // time of a press.
    const Engine::Ref<Engine::GameObject> root(&canvas);
    const auto add = [&](const char* name, const char* text, float x, bool accepted) {
        Engine::GameObject& box = Look::Box(name, panel.GetTransform(), {0.5f, 0}, {x, 130}, {380, 130});
        Look::Button(box, text, Look::Palette::Button, Look::FontSize::Heading).onClick.AddListener([root, answered, accepted] {
            if (!*answered) return;
            // Emptied before the call, so a second press, even one made while the reply runs,
            // stops at the check above.
            const auto reply = std::exchange(*answered, nullptr);
            if (root) Engine::Object::Destroy(root.Get());
            reply(accepted);
        });
    };
    add("DeclineButton", "Decline", -220, false);
    add("AcceptButton", "Accept", 220, true);
}

std::shared_ptr<SolVendar::GoogleCMP::ConsentFormBridgeStandIn> InstallStandIn(bool consentRequired, bool drawn) {
    using SolVendar::GoogleCMP::ConsentFormBridgeStandIn;
    auto bridge = std::make_shared<ConsentFormBridgeStandIn>(consentRequired);
    // Without drawing, the bridge keeps its own default answer and no canvas is made.
    if (drawn) {
        bridge->FormAnswer = ConsentFormBridgeStandIn::Answer::Player;
        bridge->ShowForm = &Show;
    }
    SolVendar::GoogleCMP::GoogleCMP::SetBridge(bridge);
    return bridge;
}

} // namespace Client::Runtime::ConsentFormPanel
