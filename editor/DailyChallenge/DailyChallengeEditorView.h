#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Ui/Button.h"

namespace Client::LevelEditor {

class DailyChallengeEditorLevelObjectView;

// The daily-challenge editor's panel: the edited challenge's Id (none until the id field first
// changes) and LevelsList, whose children are its level rows in display order. The open
// button shows the panel, the close button hides it; neither touches board input.
class DailyChallengeEditorView final : public Engine::Behaviour {
public:
    std::optional<std::string> Id;
    Engine::Ref<Engine::Transform> LevelsList;

    Engine::Ref<Engine::GameObject> m_panel;
    Engine::Ref<Engine::Button> m_openButton;
    Engine::Ref<Engine::Button> m_closeButton;

    void Open();
    void Close();
    bool IsOpen() const;
    // Id when set and not empty.
    bool HasId() const { return Id && !Id->empty(); }
    // The rows of LevelsList in order, those destroyed this frame included.
    std::vector<Engine::Ref<DailyChallengeEditorLevelObjectView>> Rows() const;
    bool HasRows() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<Engine::Connection> m_clicks;
};

} // namespace Client::LevelEditor
