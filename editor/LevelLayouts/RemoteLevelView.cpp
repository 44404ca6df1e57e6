/*
 * Keeps a listed layout for one row and shows its name, read from the member since the argument is
 * moved.
 */
#include "editor/LevelLayouts/RemoteLevelView.h"

#include <utility>

namespace Client::LevelEditor {

void RemoteLevelView::Show(LoadedLevelModel level) {
    m_level = std::move(level);
    if (m_nameText) m_nameText->SetText(m_level.Name);
}

void RemoteLevelView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_nameText);
    map.Remap(m_bankIdField);
}

} // namespace Client::LevelEditor
