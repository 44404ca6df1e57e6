#pragma once

#include <memory>

#include "engine/Di/DiContainer.h"
#include "engine/Di/Installer.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/CurrentWeeklyRewardState.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyQuestItemFactory.h"

namespace Client::Runtime {

// Binds one WeeklyQuestItemFactory over the popup scene's container and one
// CurrentWeeklyRewardState, each a single instance of the popup scene.
class WeeklyQuestPopupInstaller final : public Engine::MonoInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override {
        container.Bind<WeeklyQuestItemFactory>()
            .FromMethod([scene = &container](Engine::DiContainer&) { return std::make_shared<WeeklyQuestItemFactory>(*scene); })
            .AsSingle();
        container.Bind<CurrentWeeklyRewardState>().AsSingle();
    }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<WeeklyQuestPopupInstaller>(*this); }
};

} // namespace Client::Runtime
