#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Configuration/SupportConfig.h"

namespace Client::Runtime {

// The settings popup's support address: on start the configuration's support mail goes into
// m_addressText. Without a configuration or an address the line (m_line) is hidden, with a
// warning.
class SupportMailText final : public Engine::Behaviour {
public:
    std::shared_ptr<SupportConfig> m_supportConfig;
    Engine::Ref<Engine::TextLabel> m_addressText;
    Engine::Ref<Engine::GameObject> m_line;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SupportMailText>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_addressText);
        map.Remap(m_line);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    void Start() override;
};

} // namespace Client::Runtime
