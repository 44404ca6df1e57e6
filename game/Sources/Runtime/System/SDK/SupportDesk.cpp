#include "game/Sources/Runtime/System/SDK/SupportDesk.h"

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/System/Look/Look.h"

namespace Client::Runtime {

std::string SupportDeskStandIn::MailLine(const std::string& address) {
    return address.empty() ? std::string("Write to us by mail.") : "Write to us at " + address + ".";
}

void SupportDeskStandIn::Inject(Engine::DiContainer& container) { Engine::ResolveIfUnset(m_supportConfig, container); }

void SupportDeskStandIn::OpenSupport() {
    ++m_opened;
    Engine::Log::Info("The support desk opens its new-request screen (stand-in)");
    Engine::GameObject& canvas = Look::Canvas("SupportDesk", nullptr, SortingOrder);
    canvas.AddComponent<SupportDeskView>();
    Look::Shape(Look::Stretched("Backdrop", canvas.GetTransform(), {0, 0}, {1, 1}), nullptr, Look::Palette::Panel, true);
    Look::Label(Look::Box("Title", canvas.GetTransform(), {0.5f, 1}, {0, -200}, {900, 140}), Look::FontSize::Title).SetText("Support");
    // A missing config passes an empty address, so MailLine falls back to its wording without one.
    Look::Label(Look::Box("Text", canvas.GetTransform(), {0.5f, 0.5f}, {0, 100}, {900, 300}), Look::FontSize::Body)
        .SetText(MailLine(m_supportConfig ? m_supportConfig->SupportEmail() : std::string()));
    Engine::GameObject& close = Look::Box("CloseButton", canvas.GetTransform(), {0.5f, 0}, {0, 200}, {420, 130});
    Look::Button(close, "Close", Look::Palette::Button, Look::FontSize::Heading)
        .onClick.AddListener([window = Engine::Ref<Engine::GameObject>(&canvas)] {
            // The listener outlives this call, so it holds a Ref and tests it: once the window is
            // gone, a click does nothing.
            if (window) Engine::Object::Destroy(window.Get());
        });
}

} // namespace Client::Runtime
