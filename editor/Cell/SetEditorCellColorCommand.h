#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Scenes/GameObject.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"

namespace Engine {
class SpriteRenderer;
}

namespace Client::LevelEditor {

// Shows a cell's top chip, given as a one-character text:
// - everything hidden first;
// - a key of the colour list: the chip renderer tinted with the first entry's colour;
// - otherwise the coin ("0"), gem ("x"), star gem ("w"), heart gem ("v") or sleeping tile
//   ("s") sprite; any other key, the empty text included, shows nothing.
// The colour list is searched before the special symbols.
class SetEditorCellColorCommand final : public Commands::Engine::NoResponseComponentCommand<std::string> {
public:
    struct EditorCellColorData {
        std::string Id;
        std::uint8_t R = 255, G = 255, B = 255, A = 255;
        Engine::Color Color() const;
    };

    void Execute(std::string key) override;

    Engine::Ref<Engine::SpriteRenderer> m_colorRenderer;
    Engine::Ref<Engine::GameObject> m_coin;
    Engine::Ref<Engine::GameObject> m_gem;
    Engine::Ref<Engine::GameObject> m_heartGem;
    Engine::Ref<Engine::GameObject> m_starGem;
    Engine::Ref<Engine::GameObject> m_sleepingTile;
    std::vector<EditorCellColorData> m_colors;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SetEditorCellColorCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Client::LevelEditor
