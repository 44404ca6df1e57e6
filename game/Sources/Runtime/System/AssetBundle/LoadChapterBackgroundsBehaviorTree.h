#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/System/AssetBundle/Commands/LoadChapterBackgroundsCommand.h"
#include "game/Sources/Runtime/System/AssetBundle/Commands/UpdateBackgroundsCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The start tree of "Background":
// 1. chapter 0's backgrounds (the placeholders, visible at once);
// 2. with more than one chapter (counted when this step starts): side by side, every chapter's
//    backgrounds one after the other (1500 ms before each while "Activity_Main" is loaded)
//    then UpdateBackgroundsCommand, and "StartActivityLoading" loaded; else "StartActivityLoading"
//    loaded, a wait until the chapter set holds more than one chapter, every chapter's
//    backgrounds, UpdateBackgroundsCommand.
// A chapter whose backgrounds fail is logged and the next one goes on. The chapter set is
// injected unless set.
class LoadChapterBackgroundsBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr double LevelOpenDelayMilliseconds = 1500.0;

    Engine::Ref<LoadChapterBackgroundsCommand> m_loadChapterBackgroundsCommand;
    Engine::Ref<UpdateBackgroundsCommand> m_updateBackgroundsCommand;
    std::shared_ptr<ChaptersConfiguration> m_chaptersConfiguration;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LoadChapterBackgroundsBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_loadChapterBackgroundsCommand);
        map.Remap(m_updateBackgroundsCommand);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
