#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/System/Analytics/ScreenInteractionEventData.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime::Haptic {

// The haptics switch of the settings popup, built afresh for every run (the stored value is
// read at build). With v the stored int "HapticEnabled" (1 when missing), a sequence of:
// 1. "Screen_Interaction" for screen "Settings", element "haptics", no game mode, with
//    {"from": "on", "to": "off"} when v is not 0, else the reverse;
// 2. "HapticEnabled" stored as 0 when v is not 0, else 1, and saved at once;
// 3. the first HapticSettingEnable row played (it vibrates only when haptics are now on);
// 4. the settings popup's refresh tree as a subtree (nothing without one).
// The command, the haptic player and the provider are injected when not set.
class ToggleHapticBehaviorTree final : public ::BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<Analytics::ISendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    std::shared_ptr<PlayOneShotHaptic> m_playOneShotHaptic;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;
    ::Engine::Ref<::BehaviorTree::Engine::ComponentBehaviorTree<>> m_initSettingsPopupBehaviorTree;

    ToggleHapticBehaviorTree() { m_disableCache = true; }
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<ToggleHapticBehaviorTree>(*this); }
    void RemapReferences(const ::Engine::CloneMap& map) override { map.Remap(m_initSettingsPopupBehaviorTree); }

protected:
    void Inject(::Engine::DiContainer& container) override;
    ::BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime::Haptic
