#pragma once

#include <memory>
#include <utility>

#include "engine/Media/Skeleton.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Ui/Graphic.h"

namespace Engine {

// What the scene and the UI skeletal animations share, on top of their component kind
// (Base): an animation state moved on by the frame's delta time (times TimeScale) at every
// Update, and a skeleton; nothing is drawn. A copy starts with a fresh animation state of
// the same data.
template <typename Base>
class SkeletonPlayer : public Base {
public:
    Engine::AnimationState& AnimationState() noexcept { return *m_state; }
    Engine::Skeleton& Skeleton() noexcept { return m_skeleton; }
    const std::shared_ptr<const SkeletonData>& Data() const noexcept { return m_data; }
    float TimeScale() const noexcept { return m_timeScale; }
    void SetTimeScale(float scale) noexcept { m_timeScale = scale; }
    // Sets the skeleton up from its data: a fresh animation state and the setup pose. Without
    // `overwrite` only the first call does so.
    void Initialize(bool overwrite) {
        if (m_initialized && !overwrite) return;
        m_state->Reinitialize();
        m_skeleton.SetToSetupPose();
        m_initialized = true;
    }

protected:
    explicit SkeletonPlayer(std::shared_ptr<const SkeletonData> data)
        : m_data(std::move(data)), m_state(std::make_shared<Engine::AnimationState>(m_data)) {}
    SkeletonPlayer(const SkeletonPlayer& other)
        : Base(other), m_data(other.m_data), m_state(std::make_shared<Engine::AnimationState>(other.m_data)),
          m_skeleton(other.m_skeleton), m_timeScale(other.m_timeScale) {}

    void Update() override;

private:
    std::shared_ptr<const SkeletonData> m_data;
    std::shared_ptr<Engine::AnimationState> m_state;
    Engine::Skeleton m_skeleton;
    float m_timeScale = 1.0f;
    bool m_initialized = false;
};

extern template class SkeletonPlayer<Behaviour>;
extern template class SkeletonPlayer<Graphic>;

// A skeletal animation in the scene.
class SkeletonAnimation final : public SkeletonPlayer<Behaviour> {
public:
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data = nullptr) : SkeletonPlayer(std::move(data)) {}

    std::shared_ptr<Component> Clone() const override { return std::make_shared<SkeletonAnimation>(*this); }
};

// The same as a UI graphic; UpdateMesh counts the mesh rebuilds asked for.
class SkeletonGraphic final : public SkeletonPlayer<Graphic> {
public:
    explicit SkeletonGraphic(std::shared_ptr<const SkeletonData> data = nullptr) : SkeletonPlayer(std::move(data)) {}

    void UpdateMesh() noexcept { ++m_meshUpdates; }
    int MeshUpdates() const noexcept { return m_meshUpdates; }

    void Populate(const UiDrawContext&) const override {}
    // A copy counts its own mesh rebuilds, from 0.
    SkeletonGraphic(const SkeletonGraphic& other) : SkeletonPlayer(other) {}
    std::shared_ptr<Component> Clone() const override { return std::make_shared<SkeletonGraphic>(*this); }

private:
    int m_meshUpdates = 0;
};

} // namespace Engine
