#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"

namespace Client::Runtime {

// Shows a title on two lines: split at every space (empty parts kept), the first part on the
// top line and its background copy, the second on the bottom line and its copy. The bottom
// lines' objects are active exactly when there are two parts or more; later parts are not
// shown. A missing label is skipped.
class SetStreakTitleCommand final : public Commands::Engine::NoResponseComponentCommand<std::string> {
public:
    Engine::Ref<Engine::TextLabel> m_title;
    Engine::Ref<Engine::TextLabel> m_titleBg;
    Engine::Ref<Engine::TextLabel> m_titleBottom;
    Engine::Ref<Engine::TextLabel> m_titleBottomBg;

    void Execute(std::string title) override;

    // The parts between spaces, empty ones included ("a  b" gives "a", "", "b").
    static std::vector<std::string> SplitAtSpaces(const std::string& text);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SetStreakTitleCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_title);
        map.Remap(m_titleBg);
        map.Remap(m_titleBottom);
        map.Remap(m_titleBottomBg);
    }
};

} // namespace Client::Runtime
