#pragma once

#include <memory>

#include "engine/Core/Enum.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"

namespace Client::Runtime {

HEX_ENUM(LevelStatus, int, (Finished, 0), (Active, 1), (Unfinished, 2));

// A level's slot: the view of its status shown with the number in its label, the other two
// hidden; another status value changes nothing. Missing pieces are skipped.
class LevelSlotView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> m_activeView;
    Engine::Ref<Engine::GameObject> m_finishedView;
    Engine::Ref<Engine::GameObject> m_unfinishedView;
    Engine::Ref<Engine::TextLabel> m_activeText;
    Engine::Ref<Engine::TextLabel> m_finishedText;
    Engine::Ref<Engine::TextLabel> m_unfinishedText;

    void Show(int levelNumber, LevelStatus status);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LevelSlotView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_activeView);
        map.Remap(m_finishedView);
        map.Remap(m_unfinishedView);
        map.Remap(m_activeText);
        map.Remap(m_finishedText);
        map.Remap(m_unfinishedText);
    }
};

} // namespace Client::Runtime
