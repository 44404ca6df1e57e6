#pragma once

#include <memory>
#include <string>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/Analytics/ScreenInteractionEventData.h"
#include "game/Sources/Runtime/System/Audio/SettingsState.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// A switch of the settings popup; one tree instance per position (`m_setEnabled`). A sequence:
// 1. "Screen_Interaction" for screen "Settings" and the switch's element, no game mode,
//    with {"from": "off", "to": "on"} when switching on, else the reverse;
// 2. the switch set in SettingsState (its setter re-runs the mixer apply tree);
// 3. the settings popup's refresh tree as a subtree (nothing without one);
// 4. both switches saved to stored settings.
// `m_settingsState` and the analytics command are injected when not set.
class AudioSwitchBehaviorTree : public ::BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<SettingsState> m_settingsState;
    std::shared_ptr<Analytics::ISendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    bool m_setEnabled = false;
    ::Engine::Ref<::BehaviorTree::Engine::ComponentBehaviorTree<>> m_initSettingsPopupBehaviorTree;

protected:
    AudioSwitchBehaviorTree() = default;
    AudioSwitchBehaviorTree(const AudioSwitchBehaviorTree&) = default;

    void Inject(::Engine::DiContainer& container) override;
    ::BehaviorTree::NodePtr Build() override;
    void RemapReferences(const ::Engine::CloneMap& map) override { map.Remap(m_initSettingsPopupBehaviorTree); }

    // "bgm" or "sound".
    virtual std::string ScreenElement() const = 0;
    virtual void SetSwitch(SettingsState& state, bool enabled) const = 0;
};

// The music switch: element "bgm", SettingsState.EnableMusic.
class TurnOnMusicBehaviorTree final : public AudioSwitchBehaviorTree {
public:
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<TurnOnMusicBehaviorTree>(*this); }

protected:
    std::string ScreenElement() const override { return "bgm"; }
    void SetSwitch(SettingsState& state, bool enabled) const override { state.SetEnableMusic(enabled); }
};

// The sound switch: element "sound", SettingsState.EnableAudio.
class TurnOnSoundsBehaviorTree final : public AudioSwitchBehaviorTree {
public:
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<TurnOnSoundsBehaviorTree>(*this); }

protected:
    std::string ScreenElement() const override { return "sound"; }
    void SetSwitch(SettingsState& state, bool enabled) const override { state.SetEnableAudio(enabled); }
};

} // namespace Client::Runtime
