#pragma once

#include <memory>
#include <string_view>

#include "editor/Level/EditorLevelStore.h"
#include "engine/Scenes/Behaviour.h"

namespace Client::LevelEditor {

// The journey levels, read when the component wakes and kept for the scene: the project file
// data path + LevelsConfigurationPath when it exists (so a later session starts from the
// saves of an earlier one), else the built-in resource "LevelsConfiguration" ("Failed to
// load JSON file: LevelsConfiguration" when missing or unreadable: no levels). A project file that cannot
// be read is logged, the built-in levels are used and the file is never overwritten.
class EditorLevelConfigurationService final : public Engine::Behaviour {
public:
    static constexpr std::string_view ResourceName = "LevelsConfiguration";

    const Runtime::LevelsConfiguration& LevelsConfiguration() const noexcept { return m_store.Levels(); }
    EditorLevelStore& Store() noexcept { return m_store; }
    const EditorLevelStore& Store() const noexcept { return m_store; }

    // The first journey level of Id `id`, or null.
    std::shared_ptr<Runtime::LevelConfiguration> GetLevelConfiguration(std::string_view id) const {
        return m_store.Find(id);
    }

    // Reads the levels as described above (done when the component wakes).
    void Load();

protected:
    void Awake() override { Load(); }

private:
    EditorLevelStore m_store;
};

} // namespace Client::LevelEditor
