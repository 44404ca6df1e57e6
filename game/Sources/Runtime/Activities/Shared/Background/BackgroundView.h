#pragma once

#include <memory>

#include "engine/Render/Camera.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "packages/behaviortree/Core/State/Property/AnonymousStateProperty.h"

namespace Client::Runtime {

// The shared background behind the lobby and the game field: its canvas, the whole
// background's canvas group, the next chapter's background group (faded in by the lobby when
// the chapter changes) and the level background's group. The chapter backgrounds themselves
// are objects of the chapter themes, listed in the background states. RenderingCamera reads
// and writes the canvas's camera (none without a canvas: reads give none, writes are dropped).
class BackgroundView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Canvas> m_canvas;
    Engine::Ref<Engine::CanvasGroup> m_backgroundCanvasGroup; // what the lobby's show effects move
    Engine::Ref<Engine::CanvasGroup> m_nextBiomeCanvasGroup;  // the next chapter's background
    Engine::Ref<Engine::CanvasGroup> m_levelCanvasGroup;      // what the level's show and fade effects move

    std::shared_ptr<BehaviorTree::IStateProperty<Engine::Ref<Engine::Camera>>> RenderingCamera() {
        Engine::Ref<BackgroundView> self(*this);
        return std::make_shared<BehaviorTree::AnonymousStateProperty<Engine::Ref<Engine::Camera>>>(
            [self] { return self && self->m_canvas ? self->m_canvas->WorldCamera() : Engine::Ref<Engine::Camera>{}; },
            [self](Engine::Ref<Engine::Camera> camera) {
                if (self && self->m_canvas) self->m_canvas->SetWorldCamera(std::move(camera));
            });
    }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<BackgroundView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_canvas);
        map.Remap(m_backgroundCanvasGroup);
        map.Remap(m_nextBiomeCanvasGroup);
        map.Remap(m_levelCanvasGroup);
    }
};

} // namespace Client::Runtime
