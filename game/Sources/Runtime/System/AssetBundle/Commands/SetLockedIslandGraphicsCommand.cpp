/*
 * Points the colour effects at the images of two islands and sets the colours they run between.
 * Execute records each image's colour through OwnColor before it sets up an effect, so a later
 * call can still tell the original colour from the current one.
 */
#include "game/Sources/Runtime/System/AssetBundle/Commands/SetLockedIslandGraphicsCommand.h"

#include "engine/Ui/Image.h"

namespace Client::Runtime {

namespace {

Engine::Ref<Engine::Image> GraphicOf(const SceneObjectProperty& property) {
    const Engine::Ref<Engine::GameObject> object = property ? property->Value() : Engine::Ref<Engine::GameObject>{};
    return object ? object->GetComponent<Engine::Image>() : Engine::Ref<Engine::Image>{};
}

} // namespace

// A new entry needs a non-null image, which Execute checks first. The first recorded colour is
// never overwritten.
Engine::Color SetLockedIslandGraphicsCommand::OwnColor(const Engine::Ref<Engine::Image>& image) {
    for (const auto& [known, color] : m_ownColors)
        if (known == image) return color;
    m_ownColors.emplace_back(image, image->GetColor());
    return image->GetColor();
}

void SetLockedIslandGraphicsCommand::Execute(SceneObjectProperty first, SceneObjectProperty second) {
    const Engine::Ref<Engine::Image> unlocked = GraphicOf(first);
    const Engine::Ref<Engine::Image> locked = GraphicOf(second);
    if (unlocked) OwnColor(unlocked);
    if (locked) OwnColor(locked);
    if (m_unlockedEffect) {
        m_unlockedEffect->m_image = unlocked;
        if (unlocked) {
            m_unlockedEffect->m_from = unlocked->GetColor();
            // An image first seen white and now grey gets a fade from grey to white; on the first
            // aim both ends are equal.
            m_unlockedEffect->m_to = OwnColor(unlocked);
        }
    }
    if (m_lockedEffect && locked) m_lockedEffect->m_from = locked->GetColor();
    for (const auto* effect : {&m_lockedEffect, &m_fadeInEffect, &m_fadeOutEffect})
        if (*effect) (*effect)->m_image = locked;
}

} // namespace Client::Runtime
