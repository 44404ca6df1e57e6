#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/TextDropdown.h"
#include "engine/Ui/TextGraphic.h"

namespace Client::LevelEditor {

class EditorDailyChallengeConfigurationService;

// One row of the daily-challenge editor: its number, a dropdown of the daily-challenge
// levels store's ids (taken when the row is made) and a remove button. Id is the level the
// row stands for: the chosen option's id, or an id a loaded challenge named that the store
// lacks (kept with the dropdown left as it was, and a warning logged); none while the store
// offers no level.
class DailyChallengeEditorLevelObjectView final : public Engine::Behaviour {
public:
    std::optional<std::string> Id;

    Engine::Ref<Engine::TextLabel> m_numberLabel;
    Engine::Ref<Engine::TextDropdown> m_dropdown;
    Engine::Ref<Engine::Button> m_removeButton;
    // The rows' container, counted for the number.
    Engine::Ref<Engine::Transform> m_levelsList;
    Engine::Ref<EditorDailyChallengeConfigurationService> m_levelService;

    // Takes the store's ids, numbers the row by the rows now in the container (this one
    // included), fills the dropdown and chooses its first option.
    void Init();
    // Id := the id at `index` of the row's list (none outside it).
    void SetId(int index);
    // The dropdown set to `id`'s place in the row's list, then SetId; an id the list lacks is
    // kept as Id, the dropdown unchanged.
    void SetLevelId(const std::string& id);
    // Destroys the row (gone from the container at the end of the frame).
    void Remove();

    const std::vector<std::string>& AllLevelIds() const noexcept { return m_allLevelIds; }

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<DailyChallengeEditorLevelObjectView>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The listeners of this row's own controls; a copy starts without them.
    struct Connections {
        std::vector<Engine::Connection> list;
        Connections() = default;
        Connections(const Connections&) noexcept {}
        Connections& operator=(const Connections&) noexcept {
            list.clear();
            return *this;
        }
    };

    std::vector<std::string> m_allLevelIds;
    Connections m_connections;
};

} // namespace Client::LevelEditor
