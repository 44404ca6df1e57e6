#pragma once

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/Shared/WeeklyQuests/WeeklyQuestItemView.h"

namespace Client::Runtime {

// Copies a quest row under a parent through the popup scene's container (so the copy's
// components are injected), at local scale 1. A missing template or parent, or a copy without
// its row view, is an InvalidOperationError.
class WeeklyQuestItemFactory final {
public:
    explicit WeeklyQuestItemFactory(Engine::DiContainer& container) : m_container(&container) {}

    Engine::Ref<WeeklyQuestItemView> Create(const Engine::Ref<WeeklyQuestItemView>& weeklyQuestItemView, Engine::Transform* parent) const;

private:
    // The scene's context, which outlives the single instance it binds.
    Engine::DiContainer* m_container;
};

} // namespace Client::Runtime
