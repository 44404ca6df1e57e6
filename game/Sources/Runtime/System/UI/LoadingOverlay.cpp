/*
 * Holds a captured frame on screen in steps spread over the frame. Show only arms the component,
 * LateUpdate then starts the coroutine, and the coroutine fills the image and raises the ready
 * flag that a tree can wait on before it swaps content and hides the overlay.
 */
#include "game/Sources/Runtime/System/UI/LoadingOverlay.h"

#include "engine/Render/ScreenCapture.h"
#include "engine/Scenes/GameObject.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"

namespace Client::Runtime {

void LoadingOverlay::Show() {
    m_ready = false;
    SetEnabled(true);
}

void LoadingOverlay::Hide() {
    if (Engine::RawImage* image = m_rawImage.Get()) {
        image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        image->GetGameObject().SetActive(false);
        // The image lets go of the texture before ReleaseTexture destroys it.
        image->SetTexture(nullptr);
    }
    ReleaseTexture();
}

BehaviorTree::NodePtr LoadingOverlay::ShowAsNode() {
    return std::make_shared<BehaviorTree::ActionNode>([self = Engine::Ref<LoadingOverlay>(this)] { self->Show(); });
}

BehaviorTree::NodePtr LoadingOverlay::HideAsNode() {
    return std::make_shared<BehaviorTree::ActionNode>([self = Engine::Ref<LoadingOverlay>(this)] { self->Hide(); });
}

BehaviorTree::NodePtr LoadingOverlay::ReadyAsNode() {
    return std::make_shared<BehaviorTree::ConditionNode>([self = Engine::Ref<LoadingOverlay>(this)] { return self->Ready(); });
}

std::shared_ptr<Engine::Component> LoadingOverlay::Clone() const {
    auto copy = std::make_shared<LoadingOverlay>(*this);
    copy->m_texture = nullptr; // the capture belongs to this overlay
    copy->m_ready = false;
    return copy;
}

void LoadingOverlay::LateUpdate() { StartCoroutine(Capture()); }

Engine::Routine LoadingOverlay::Capture() {
    co_await Engine::Wait::EndOfFrame();
    std::shared_ptr<Engine::Texture2D> capture = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    Engine::RawImage& image = m_rawImage.Value();
    image.GetGameObject().SetActive(true);
    image.SetTexture(capture);
    // The image already shows the new capture, so the old texture can go. This must come before
    // the assignment below, while m_texture still names the old one.
    ReleaseTexture();
    m_texture = std::move(capture);
    SetEnabled(false);
    // Set last, so whoever polls Ready finds the image already in place.
    m_ready = true;
}

void LoadingOverlay::ReleaseTexture() {
    // The exchange empties the member first, so a second call, or a Hide with nothing captured,
    // does nothing.
    if (const auto texture = std::exchange(m_texture, nullptr)) Engine::Object::DestroyImmediate(texture.get());
}

} // namespace Client::Runtime
