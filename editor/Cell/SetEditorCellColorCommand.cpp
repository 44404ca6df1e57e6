/*
 * Turns a chip's key into what the cell shows, either a tinted renderer or one of five fixed
 * sprites. Each call starts from everything hidden, so no earlier chip stays visible beside the
 * new one.
 */
#include "editor/Cell/SetEditorCellColorCommand.h"

#include "engine/Render/SpriteRenderer.h"

namespace Client::LevelEditor {

// Scales bytes to the 0 to 1 range: 255 gives 1.0 and 51 gives 0.2.
Engine::Color SetEditorCellColorCommand::EditorCellColorData::Color() const {
    return {static_cast<float>(R) / 255.0f, static_cast<float>(G) / 255.0f, static_cast<float>(B) / 255.0f,
            static_cast<float>(A) / 255.0f};
}

void SetEditorCellColorCommand::Execute(std::string key) {
    Engine::Ref<Engine::GameObject>* sprites[] = {&m_coin, &m_gem, &m_heartGem, &m_starGem, &m_sleepingTile};
    if (m_colorRenderer) m_colorRenderer->GetGameObject().SetActive(false);
    for (Engine::Ref<Engine::GameObject>* sprite : sprites)
        if (*sprite) (*sprite)->SetActive(false);
    for (const EditorCellColorData& entry : m_colors) {
        if (entry.Id != key) continue;
        if (m_colorRenderer) {
            m_colorRenderer->SetColor(entry.Color());
            m_colorRenderer->GetGameObject().SetActive(true);
        }
        // A listed key ends here even without a renderer, so an entry with Id "x" keeps the gem
        // from showing.
        return;
    }
    Engine::Ref<Engine::GameObject>* shown = nullptr;
    if (key == "0") shown = &m_coin;
    else if (key == "x") shown = &m_gem;
    else if (key == "w") shown = &m_starGem;
    else if (key == "v") shown = &m_heartGem;
    else if (key == "s") shown = &m_sleepingTile;
    // For an unknown key the pointer is still null and the cell stays blank.
    if (shown && *shown) (*shown)->SetActive(true);
}

void SetEditorCellColorCommand::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_colorRenderer);
    map.Remap(m_coin);
    map.Remap(m_gem);
    map.Remap(m_heartGem);
    map.Remap(m_starGem);
    map.Remap(m_sleepingTile);
}

} // namespace Client::LevelEditor
