#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Canvas.h"

namespace Client::Runtime {

// Each time the screen shows, puts the shop's canvas where it is drawn: with "Lobby" loaded at
// m_lobbyOrder (over the map, under the navigation bar and the header), otherwise, over a
// level, at m_levelOrder (above the level's interface and its popups).
class ShopCanvasOrder final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Canvas> m_canvas;
    int m_lobbyOrder = 0;
    int m_levelOrder = 0;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShopCanvasOrder>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_canvas); }

protected:
    void OnEnable() override;
};

} // namespace Client::Runtime
