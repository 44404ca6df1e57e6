#pragma once

#include <memory>

#include "editor/REST/LoadedLevelModel.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Ui/TextGraphic.h"
#include "engine/Ui/TextInputField.h"

namespace Client::LevelEditor {

// One layout of the listed bank: its name.
class RemoteLevelView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextLabel> m_nameText;
    Engine::Ref<Engine::TextInputField> m_bankIdField; // not read

    const LoadedLevelModel& LevelConfiguration() const noexcept { return m_level; }
    // Keeps the layout and shows its Name.
    void Show(LoadedLevelModel level);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RemoteLevelView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    LoadedLevelModel m_level;
};

} // namespace Client::LevelEditor
