/*
 * Binds a dropdown's option index to a level id through m_allLevelIds, which Init fills in the
 * same order as the options. A user's choice arrives through the listener connected in Awake, a
 * loaded id through SetLevelId, and both end in Id. Init has to run before either can find a
 * level.
 */
#include "editor/DailyChallenge/DailyChallengeEditorLevelObjectView.h"

#include "editor/Level/EditorDailyChallengeConfigurationService.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"

namespace Client::LevelEditor {

namespace {

// Other kinds of children in the container do not affect the number.
int RowsIn(const Engine::Transform& list) {
    int rows = 0;
    for (int i = 0; i < list.ChildCount(); ++i)
        if (list.GetChild(i).GetGameObject().GetComponent<DailyChallengeEditorLevelObjectView>()) ++rows;
    return rows;
}

} // namespace

void DailyChallengeEditorLevelObjectView::Awake() {
    const Engine::Ref<DailyChallengeEditorLevelObjectView> self(this);
    if (m_dropdown)
        m_connections.list.push_back(m_dropdown->onValueChanged.Connect([self](int index) {
            if (self) self->SetId(index);
        }));
    if (m_removeButton)
        m_connections.list.push_back(m_removeButton->onClick.Connect([self] {
            if (self) self->Remove();
        }));
}

void DailyChallengeEditorLevelObjectView::OnDestroy() { m_connections.list.clear(); }

void DailyChallengeEditorLevelObjectView::Init() {
    // Emptied first so that a second Init does not list the ids twice. Null levels are skipped,
    // while a level without an id still takes an empty entry.
    m_allLevelIds.clear();
    if (m_levelService) {
        const auto& levels = m_levelService->DailyChallengeLevelsConfiguration().Levels;
        if (levels)
            for (const auto& level : *levels)
                if (level) m_allLevelIds.push_back(level->Id().value_or(""));
    } else {
        Engine::Log::Error("{}: the daily-challenge levels are not set in the scene; the row offers no level",
                           GetGameObject().Name());
    }
    // Counted with the row already in the list: after two earlier rows it gets number 3.
    if (m_numberLabel) m_numberLabel->SetText(std::to_string(m_levelsList ? RowsIn(*m_levelsList) : 1));
    if (m_dropdown) {
        m_dropdown->ClearOptions();
        m_dropdown->AddOptions(m_allLevelIds);
        // The change handler is not triggered here, so SetId(0) below sets Id itself; with no
        // levels it leaves Id empty.
        m_dropdown->SetValueWithoutNotify(0);
        m_dropdown->RefreshShownValue();
    }
    SetId(0);
}

void DailyChallengeEditorLevelObjectView::SetId(int index) {
    if (index < 0 || index >= static_cast<int>(m_allLevelIds.size())) {
        Id.reset();
        return;
    }
    Id = m_allLevelIds[static_cast<std::size_t>(index)];
}

void DailyChallengeEditorLevelObjectView::SetLevelId(const std::string& id) {
    // The first match wins when an id occurs twice.
    for (std::size_t i = 0; i < m_allLevelIds.size(); ++i) {
        if (m_allLevelIds[i] != id) continue;
        if (m_dropdown) {
            m_dropdown->SetValueWithoutNotify(static_cast<int>(i));
            m_dropdown->RefreshShownValue();
        }
        SetId(m_dropdown ? m_dropdown->Value() : static_cast<int>(i));
        return;
    }
    Engine::Log::Warning("The daily-challenge level '{}' is not in the daily-challenge levels; its row keeps the id and a "
                         "save leaves it out",
                         id);
    Id = id;
}

void DailyChallengeEditorLevelObjectView::Remove() { Engine::Object::Destroy(&GetGameObject()); }

// A cloned row starts with the template's references; remapping moves those to the template's own
// label, dropdown and button over to the clone's controls.
void DailyChallengeEditorLevelObjectView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_numberLabel);
    map.Remap(m_dropdown);
    map.Remap(m_removeButton);
    map.Remap(m_levelsList);
    map.Remap(m_levelService);
}

} // namespace Client::LevelEditor
