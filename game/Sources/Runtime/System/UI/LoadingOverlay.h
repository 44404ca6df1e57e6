#pragma once

#include <memory>

#include "engine/Render/Texture.h"
#include "engine/Routines/Routine.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/RawImage.h"
#include "packages/behaviortree/Core/Nodes/INode.h"

namespace Client::Runtime {

// The freeze frame shown while one screen's content is replaced by the next.
// - Show: Ready false, the component enabled. Every late update while enabled starts a
//   routine that, at the end of the frame, captures the rendered frame into a new texture,
//   shows it in m_rawImage (its object activated), disables the component and sets Ready;
//   so one Show captures one frame.
// - Hide: the image back to opaque white, its object deactivated, the captured texture
//   destroyed and cleared. Ready keeps its value.
// A capture that replaces an earlier one (Show twice without Hide) destroys the earlier.
class LoadingOverlay final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RawImage> m_rawImage;

    bool Ready() const noexcept { return m_ready; }

    void Show();
    void Hide();
    BehaviorTree::NodePtr ShowAsNode();
    BehaviorTree::NodePtr HideAsNode();
    // Success while Ready.
    BehaviorTree::NodePtr ReadyAsNode();

    std::shared_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_rawImage); }

protected:
    void LateUpdate() override;

private:
    Engine::Routine Capture();
    void ReleaseTexture();

    bool m_ready = false;
    std::shared_ptr<Engine::Texture2D> m_texture;
};

} // namespace Client::Runtime
