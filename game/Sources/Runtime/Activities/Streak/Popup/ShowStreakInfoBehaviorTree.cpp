/*
 * Fills and shows the streak's info screen. Build reads the title and the avatar once and copies
 * them into the steps, which then write the title, set the picture, turn the info object on and
 * send the analytics event. Injection must come before Build, which reads the injected services.
 */
#include "game/Sources/Runtime/Activities/Streak/Popup/ShowStreakInfoBehaviorTree.h"

#include <string>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/ScreenAnalyticsNodes.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

using TreeNodes::Action;

void ShowStreakInfoBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_streaksConfigurationProvider, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_avatarsCollection, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr ShowStreakInfoBehaviorTree::Build() {
    // Read at build, so a configuration or avatar that changes later is not seen by nodes already
    // built.
    const auto configuration = m_streaksConfigurationProvider ? m_streaksConfigurationProvider->ActiveConfiguration() : nullptr;
    if (!configuration) Engine::Log::Warning("The streak's info screen shows without an active streak configuration.");
    const std::string title = configuration ? configuration->Title : std::string();
    const std::string avatarId = m_playerProfile ? m_playerProfile->AvatarId().value_or("") : std::string();
    const AvatarData* avatar = m_avatarsCollection ? m_avatarsCollection->FindOrDefault(avatarId, "The streak's info screen") : nullptr;
    const auto sprite = avatar ? avatar->AvatarSprite : nullptr;
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        Action([view = m_streakTitleView, title] {
            // The view and its command are checked apart; with either unset the title's text is
            // left as it stands.
            if (view && view->Set()) view->Set()->Execute(title);
        }),
        Action([image = m_avatarImage, sprite] {
            // A null sprite is passed on too, so a missing avatar is not hidden behind a picture
            // set earlier.
            if (image) image->SetSprite(sprite);
        }),
        Action([info = m_infoObject] { TreeNodes::SetActive(info, true); }),
        Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, Analytics::Screens::Lobby, "OpenInfo"),
    });
}

} // namespace Client::Runtime
