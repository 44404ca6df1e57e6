#pragma once

#include <memory>

#include "engine/Media/Skeleton.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Ui/Graphic.h"

namespace Engine {

// A stand-in for a skeletal animation in the scene: an animation state moved on by the
// frame's delta time (times TimeScale) and a skeleton; nothing is drawn.
class SkeletonAnimation final : public Behaviour {
public:
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data = nullptr)
        : m_data(data), m_state(std::make_shared<Engine::AnimationState>(data)) {}

    Engine::AnimationState& AnimationState() noexcept { return *m_state; }
    Engine::Skeleton& Skeleton() noexcept { return m_skeleton; }
    const std::shared_ptr<const SkeletonData>& Data() const noexcept { return m_data; }
    float TimeScale() const noexcept { return m_timeScale; }
    void SetTimeScale(float scale) noexcept { m_timeScale = scale; }

    // A copy starts with a fresh animation state of the same data.
    SkeletonAnimation(const SkeletonAnimation& other)
        : Behaviour(other), m_data(other.m_data), m_state(std::make_shared<Engine::AnimationState>(other.m_data)),
          m_skeleton(other.m_skeleton), m_timeScale(other.m_timeScale) {}
    std::shared_ptr<Component> Clone() const override { return std::make_shared<SkeletonAnimation>(*this); }

protected:
    void Update() override;

private:
    std::shared_ptr<const SkeletonData> m_data;
    std::shared_ptr<Engine::AnimationState> m_state;
    Engine::Skeleton m_skeleton;
    float m_timeScale = 1.0f;
};

// The same as a UI graphic; UpdateMesh counts the mesh rebuilds asked for.
class SkeletonGraphic final : public Graphic {
public:
    explicit SkeletonGraphic(std::shared_ptr<const SkeletonData> data = nullptr)
        : m_data(data), m_state(std::make_shared<Engine::AnimationState>(data)) {}

    Engine::AnimationState& AnimationState() noexcept { return *m_state; }
    Engine::Skeleton& Skeleton() noexcept { return m_skeleton; }
    float TimeScale() const noexcept { return m_timeScale; }
    void SetTimeScale(float scale) noexcept { m_timeScale = scale; }
    void UpdateMesh() noexcept { ++m_meshUpdates; }
    int MeshUpdates() const noexcept { return m_meshUpdates; }

    void Populate(const UiDrawContext&) const override {}
    SkeletonGraphic(const SkeletonGraphic& other)
        : Graphic(other), m_data(other.m_data), m_state(std::make_shared<Engine::AnimationState>(other.m_data)),
          m_skeleton(other.m_skeleton), m_timeScale(other.m_timeScale) {}
    std::shared_ptr<Component> Clone() const override { return std::make_shared<SkeletonGraphic>(*this); }

protected:
    void Update() override;

private:
    std::shared_ptr<const SkeletonData> m_data;
    std::shared_ptr<Engine::AnimationState> m_state;
    Engine::Skeleton m_skeleton;
    float m_timeScale = 1.0f;
    int m_meshUpdates = 0;
};

} // namespace Engine
