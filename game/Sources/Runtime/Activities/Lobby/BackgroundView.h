#pragma once

#include <memory>
#include <vector>

#include "engine/Render/Camera.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "packages/behaviortree/Core/State/Property/AnonymousStateProperty.h"

namespace Client::Runtime {

// The shared background behind the lobby and the game field: its canvas and one canvas group
// per chapter background. RenderingCamera reads and writes the canvas's camera (none without
// a canvas: reads give none, writes are dropped).
class BackgroundView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Canvas> m_canvas;
    std::vector<Engine::Ref<Engine::CanvasGroup>> m_canvasGroups;
    Engine::Ref<Engine::CanvasGroup> m_levelCanvasGroup;      // what the level's show and fade effects move
    Engine::Ref<Engine::CanvasGroup> m_backgroundCanvasGroup; // what the lobby's show effects move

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
        for (auto& group : m_canvasGroups) map.Remap(group);
        map.Remap(m_levelCanvasGroup);
        map.Remap(m_backgroundCanvasGroup);
    }
};

} // namespace Client::Runtime
