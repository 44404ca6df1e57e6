#include "game/Sources/Runtime/System/AssetBundle/Commands/SetLockedIslandGraphicsCommand.h"

#include "engine/Ui/Image.h"

namespace Client::Runtime {

namespace {

Engine::Ref<Engine::Image> GraphicOf(const SceneObjectProperty& property) {
    const Engine::Ref<Engine::GameObject> object = property ? property->Value() : Engine::Ref<Engine::GameObject>{};
    return object ? object->GetComponent<Engine::Image>() : Engine::Ref<Engine::Image>{};
}

} // namespace

void SetLockedIslandGraphicsCommand::Execute(SceneObjectProperty first, SceneObjectProperty second) {
    const Engine::Ref<Engine::Image> unlocked = GraphicOf(first);
    const Engine::Ref<Engine::Image> locked = GraphicOf(second);
    if (m_unlockedEffect) m_unlockedEffect->m_image = unlocked;
    for (const auto* effect : {&m_lockedEffect, &m_fadeInEffect, &m_fadeOutEffect})
        if (*effect) (*effect)->m_image = locked;
}

} // namespace Client::Runtime
