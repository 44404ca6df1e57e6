/*
 * Fills one lane of the race screen from one racer in two phases. Build gathers the sprite, name,
 * counter text, progress and place into local values, and the single action node writes them to
 * the lane's view when it runs. The node captures these copies and not the racer, so a later
 * change to the racer shows only after another Build.
 */
#include "game/Sources/Runtime/Activities/Race/Behavior/UpdateRacerViewBehaviorTree.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Ui/RichText.h"
#include "game/Sources/Runtime/Activities/Bots/Save/BotSaveModelExtension.h"
#include "game/Sources/Runtime/Activities/Race/View/RacerView.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime {

std::shared_ptr<Engine::Component> UpdateRacerViewBehaviorTree::Clone() const { return std::make_shared<UpdateRacerViewBehaviorTree>(*this); }
void UpdateRacerViewBehaviorTree::RemapReferences(const Engine::CloneMap& map) { map.Remap(m_racerView); }

void UpdateRacerViewBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_avatarsCollection, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

BehaviorTree::NodePtr UpdateRacerViewBehaviorTree::Build(std::shared_ptr<RacerData> racer) {
    const RacerData& shown = Engine::Deref(racer, "racer");
    const PlayerProfile& profile = Engine::Deref(m_playerProfile, "m_playerProfile");
    std::optional<std::string> avatarId;
    std::string name;
    // The player's name and avatar come from the profile, a bot's from its save model. A racer
    // that is neither keeps an empty name and no avatar id, so its label is blank and its image is
    // cleared.
    if (shown.IsPlayer) {
        avatarId = profile.AvatarId();
        name = profile.PlayerName();
    } else if (shown.BotSaveModel) {
        avatarId = shown.BotSaveModel->AvatarId;
        name = BotSaveModelExtension::Name(BotSaveModelExtension::BotSaveModel(racer))->Value();
    }
    const AvatarData* avatar = avatarId && m_avatarsCollection ? m_avatarsCollection->Find(*avatarId) : nullptr;
    std::shared_ptr<Engine::Sprite> sprite = avatar ? avatar->AvatarSprite : nullptr;
    const int startLevel = profile.RaceData && profile.RaceData->CurrentRaceStage ? profile.RaceData->CurrentRaceStage->StartLevel : 0;
    // The counter uses the progress already shown, not the current one: StartLevel 40 and
    // PreviousRacePosition 3 give "43" even when CurrentRacePosition is 5. The sum is made in long
    // long so that it cannot overflow int. Without race data or a stage, StartLevel counts as 0.
    const std::string counter = std::to_string(static_cast<long long>(startLevel) + shown.PreviousRacePosition);
    const int progress = shown.CurrentRacePosition;
    const int place = shown.MyPlace;

    return std::make_shared<BehaviorTree::ActionNode>([view = m_racerView, sprite, name, counter, progress, place] {
        const RacerView& lane = Engine::Deref(view, "m_racerView");
        Engine::Deref(lane.Avatar(), "Avatar").SetSprite(sprite);
        Engine::TextLabel& label = Engine::Deref(lane.NameText(), "NameText");
        // Unescaped, markup characters in a name would be read as formatting on a rich text label;
        // on a plain label the escapes themselves would show.
        label.SetText(label.RichTextEnabled() ? Engine::RichText::Escape(name) : name);
        const auto& badges = Engine::Deref(lane.RoadView(), "RoadView").Positions();
        // Badges count from 0 and places from 1, so place 2 lights badge 1. Each set badge is
        // switched either on or off, which clears the one lit by an earlier fill; at progress 0
        // they all go off.
        for (std::size_t k = 0; k < badges.size(); ++k)
            if (badges[k]) badges[k]->SetActive(progress > 0 && static_cast<long long>(place) == static_cast<long long>(k) + 1);
        Engine::Deref(lane.PassedLevelsCounter(), "PassedLevelsCounter").SetText(counter);
    });
}

} // namespace Client::Runtime
