#pragma once

#include <memory>

#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/ScrollRect.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/UpdateChapterViewCommand.h"

namespace Client::Runtime {

// Follows a scroll view: at every value change (x, y), level = the first chapter's LevelFrom +
// clamp(x, 0, 1) × (the last chapter's LevelTo − the first's LevelFrom), in single precision,
// rounded half to even; a level other than the cached one (0 at creation) runs the chapter
// view command and is cached. A missing scroll view or command is logged when it wakes. The
// chapters are injected unless set.
class UpdateActiveChapter final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<UpdateChapterViewCommand> m_updateChapterViewCommand;
    std::shared_ptr<ChaptersConfiguration> m_chaptersConfiguration;
    int m_cachedLevelNumber = 0;

    // The level of a horizontal position; 0 without chapters.
    int LevelAt(float x) const;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<UpdateActiveChapter>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_scrollRect);
        map.Remap(m_updateChapterViewCommand);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { m_connection.connection = {}; }

private:
    void OnScroll(Engine::Vector2 position);

    // A copy (a cloned scene object) starts without a listener.
    struct Listener {
        Engine::Connection connection;
        Listener() = default;
        Listener(const Listener&) {}
        Listener& operator=(const Listener&) { return *this; }
    };
    Listener m_connection;
};

} // namespace Client::Runtime
