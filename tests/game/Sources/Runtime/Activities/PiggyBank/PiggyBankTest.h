/*
 * Builds the lobby half of the piggy bank in memory, so that a test can script the client's
 * answer, run a load and look at the icon it leaves. The PiggyBankTest constructor wires one load
 * command and one tree to the fixture's client, store, profile and states. A test then puts
 * creatives from IconCreative and PopupCreative into the client, calls Load or runs the tree, and
 * reads Icons, PiggyCalls, the command and the profile. The icon template is made before the lobby
 * scene, so it outlives an unload of the lobby. Tests move time forward by stepping the driver.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Icon/InitPiggyBankIconBehaviorTree.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Icon/ZorvikPiggyBankContainerComponent.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Load/LoadPiggyBankBehaviorTree.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Load/LoadPiggyBankCommand.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Popup/PiggyBankProcessor.h"
#include "game/Sources/Runtime/Activities/PiggyBank/States/PiggyBankStates.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Audio/PlayButtonSfx.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostState.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/Store/ScriptedStore.h"
#include "game/Sources/Runtime/System/State/AdBreakSceneLoadingBlocked.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/StartRunner.h"
#include "packages/liveops/LiveOps/ScriptedLiveOps.h"
#include "packages/liveops/Popup/Piggy/PiggyBankComponents.h"
#include "packages/liveops/Popup/PopupElementAuthoring.h"
#include "packages/liveops/Trigger/ITime.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/packages/liveops/LiveOpsTest.h"
#include "tests/packages/liveops/Popup/CreativeFixture.h"

namespace Client::Runtime::Testing {

using namespace std::chrono_literals;
using SolVendar::LiveOpsSdk::Creative;
using SolVendar::LiveOpsSdk::LiveOpsPopupComponent;

// An effect that counts its plays and ends at once.
class CountingEffect final : public Effects::Effect<> {
public:
    int plays = 0;
    // Copies the count along with the rest, so a copied icon starts from the template's number.
    // That stays 0 as long as only copies play, and a test can expect exactly 1 on a shown icon.
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CountingEffect>(*this); }
    Engine::Task<> PlayAsync() override {
        ++plays;
        co_return;
    }
    void Complete() override {}
    bool IsPlaying() const override { return false; }
    float Duration() const override { return 0; }
};

// The piggy bank's amounts as the service sends them in the "piggy_bank_container" element.
inline SolVendar::LiveOpsSdk::OptInPiggyBankContainerLayoutValue Amounts(std::uint32_t accumulated, std::uint32_t maximum,
                                                                         std::uint32_t minimum = 0) {
    // The three amounts have one type, so a swapped pair still compiles; the order is accumulated,
    // maximum, minimum. Amounts(40, 100) gives 40 of 100 with a minimum of 0, and the icon's label
    // then reads "40".
    return {SolVendar::LiveOpsSdk::PiggyBankOptIn{false, true}, {accumulated, maximum, minimum}};
}

// The icon's parts as a template authors them: the bank element with the game's container
// part, the five looks, the amount label, the collect effect, the fill tree on a start runner,
// the processor and the button with its click sound. The parts are found by name in a copy.
struct IconTemplate {
    // Declared before popup, whose initializer adds a component to it. The struct only refers to
    // these objects; they belong to the scene that is active when the template is made.
    Engine::GameObject& root = Engine::GameObject::Create("PiggyIconTemplate");
    LiveOpsPopupComponent& popup = root.AddComponent<LiveOpsPopupComponent>();

    IconTemplate() {
        popup.SetType(SolVendar::LiveOpsSdk::ManifestCreativeType::PiggyIcon);
        Engine::GameObject& bankObject = Child("Bank");
        auto& bank = bankObject.AddComponent<SolVendar::LiveOpsSdk::PiggyBankContainerComponent>();
        // The same name as in the layout element IconCreative builds. The two have to stay equal
        // for the amounts to reach this bank.
        SolVendar::LiveOpsSdk::PopupTemplate::SetInternalName(bank, "bank");
        auto& container = Child("Amounts", &bankObject).AddComponent<ZorvikPiggyBankContainerComponent>();
        bank.PiggyBankContainerComponents = {Engine::Ref<SolVendar::LiveOpsSdk::BasePiggyBankContainerComponent>(container)};
        // The tree's m_playerProfile stays unset in the template; a load has to give the profile
        // to the copy it shows.
        auto& tree = root.AddComponent<InitPiggyBankIconBehaviorTree>();
        tree.m_piggyBankContainer = container;
        tree.m_emptyPiggy = Child("EmptyPiggy");
        tree.m_notEmptyPiggy = Child("NotEmptyPiggy");
        tree.m_fullPiggy = Child("FullPiggy");
        tree.m_notEmptyImage = Child("NotEmptyImage");
        tree.m_claimImage = Child("ClaimImage");
        tree.m_amountText = Engine::Ref<Engine::TextGraphic>(Child("Amount").AddComponent<Engine::TextLabel>());
        tree.m_collectEffect = Engine::Ref<Effects::Effect<>>(&Child("Collect").AddComponent<CountingEffect>());
        auto& runner = root.AddComponent<BehaviorTree::Engine::StartRunner>();
        runner.m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&tree);
        runner.m_runInstruction = Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction>(
            &root.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>());
        // Added without any of its references. The load fills the copy's services, panel, blocker
        // and popup creative, which is what the wiring test compares field by field.
        root.AddComponent<PiggyBankProcessor>();
        Engine::GameObject& button = Child("Button");
        button.AddComponent<Engine::Button>();
        button.AddComponent<PlayPiggyIconButtonSfx>();
        // Switched off before any frame is stepped, so the template itself does not run its tree;
        // the copy a load makes active does.
        root.SetActive(false);
    }

    // Without a parent the child goes right below root. ChildNamed looks only one level down, so a
    // part the tests look up that way, such as "Amount", has to be made without one.
    Engine::GameObject& Child(const std::string& name, Engine::GameObject* parent = nullptr) {
        return Engine::GameObject::Create(name, &(parent ? *parent : root).GetTransform());
    }
};

// The object named `name` right below `object`, or null.
inline Engine::GameObject* ChildNamed(Engine::GameObject& object, const std::string& name) {
    // Compares whole names and returns the first match among direct children. In a copied icon
    // "Amount" is found, while "Amounts" gives null because it sits below "Bank".
    for (int i = 0; i < object.ChildCount(); ++i)
        if (object.GetChild(i).Name() == name) return &object.GetChild(i);
    return nullptr;
}

// The lobby's side of the piggy bank on a headless runtime in virtual time: the scripted client
// and its store, the profile (level 5, unlock level 3), the states, and a "Lobby" scene with the
// icon parent (holding one other child), the coin start, the panel and blocker, the load
// command and its tree. Creatives are made over the icon template or a bare popup file.
struct PiggyBankTest : Engine::Testing::EngineTest {
    // Declared before store, which is given its address: members are destroyed in reverse order,
    // so the settings are still there while the fixture lets go of the store.
    Engine::MemorySettingsStore storeSettings;
    std::shared_ptr<SolVendar::LiveOpsSdk::ScriptedLiveOps> client = std::make_shared<SolVendar::LiveOpsSdk::ScriptedLiveOps>();
    std::shared_ptr<LiveOpsInApps> store = std::make_shared<LiveOpsInApps>(
        client, std::make_shared<ScriptedStore>(), [](const SolVendar::Rewards::UserReward&) {}, &storeSettings);
    std::shared_ptr<SolVendar::LiveOpsSdk::Testing::RecordingLogger> creativeLog =
        std::make_shared<SolVendar::LiveOpsSdk::Testing::RecordingLogger>();
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("player");
    std::shared_ptr<GameConfigurationProvider> configuration = std::make_shared<GameConfigurationProvider>();
    // The fixture gives this to the tree and not to the command, so a test of the reset after a
    // load goes through the tree rather than through Load.
    std::shared_ptr<PiggyBankChangedState> changed = std::make_shared<PiggyBankChangedState>();
    std::shared_ptr<PiggyBankActiveState> active = std::make_shared<PiggyBankActiveState>();
    std::shared_ptr<ConnectionLostState> connectionLost = std::make_shared<ConnectionLostState>();
    std::shared_ptr<AdBreakSceneLoadingBlocked> adBreakBlocked = std::make_shared<AdBreakSceneLoadingBlocked>();
    // Has to come before the constructor makes the lobby the active scene. Its objects then lie
    // outside the lobby, and a test can still deliver the template's popup after the lobby was
    // unloaded.
    IconTemplate icon;
    Engine::Scene lobby = runtime.Scenes().CreateScene("Lobby");
    // Plain pointers into the lobby scene, set in the constructor. Once the lobby is unloaded they
    // must not be followed, and Icons follows parent; command and tree are references that test
    // false by then.
    Engine::GameObject* parent = nullptr;
    Engine::GameObject* other = nullptr;
    Engine::GameObject* fromTarget = nullptr;
    Engine::GameObject* panel = nullptr;
    Engine::GameObject* blocker = nullptr;
    Engine::GameObject* player = nullptr;
    Engine::Ref<LoadPiggyBankCommand> command;
    Engine::Ref<LoadPiggyBankBehaviorTree> tree;

    PiggyBankTest() {
        // Comes first because new objects go into the active scene, and everything created below
        // has to disappear with the lobby.
        runtime.Scenes().SetActiveScene(lobby);
        profile->SetCurrentLevel(5);
        std::shared_ptr<GameConfiguration> editable = configuration->Editable();
        // Without an editable configuration these values stay unset, so a test that depends on the
        // unlock level asserts Editable first. With 3 set, a player at level 2 causes no call and
        // one at level 3 causes one.
        if (editable) {
            editable->PiggyBankUnlockLevel = 3;
            editable->PiggyBankLevelPassCoinsAmount = 40;
        }
        parent = &Engine::GameObject::Create("PiggyBankIconParent");
        // Gives the parent a child before any icon arrives, so the check for the last place means
        // something: after a load the icon must have index 1, not 0.
        other = &Engine::GameObject::Create("Other", &parent->GetTransform());
        fromTarget = &Engine::GameObject::Create("FromTargetCoins");
        panel = &Engine::GameObject::Create("LoadingPanel");
        blocker = &Engine::GameObject::Create("InputBlocker");
        player = &Engine::GameObject::Create("Sounds");
        Engine::GameObject& object = Engine::GameObject::Create("PiggyBank");
        auto& load = object.AddComponent<LoadPiggyBankCommand>();
        load.m_iconParent = parent->GetTransform();
        load.m_fromTargetCoins = fromTarget->GetTransform();
        load.m_loadingPanel = *panel;
        load.m_inputBlocker = *blocker;
        load.m_liveOps = client;
        load.m_inApps = store;
        load.m_playerProfile = profile;
        load.m_connectionLost = connectionLost;
        load.m_adBreakBlocked = adBreakBlocked;
        load.m_piggyBankActive = active;
        load.m_playOneShotEffect = player->AddComponent<PlayOneShotEffect>();
        command = load;
        auto& loadTree = object.AddComponent<LoadPiggyBankBehaviorTree>();
        loadTree.m_loadPiggyBankCommand = load;
        loadTree.m_playerProfile = profile;
        loadTree.m_gameConfigurationProvider = configuration;
        loadTree.m_piggyBankChangedState = changed;
        tree = loadTree;
        driver.Step();
    }
    // An icon creative over the template whose bank holds `amounts`.
    std::shared_ptr<Creative> IconCreative(std::int64_t id, SolVendar::LiveOpsSdk::OptInPiggyBankContainerLayoutValue amounts,
                                           std::shared_ptr<SolVendar::LiveOpsSdk::Testing::RecordingLiveOpsFile> file = nullptr) {
        auto model = SolVendar::LiveOpsSdk::Testing::FixtureModel(id, "piggy_icon");
        model->CreativeType = SolVendar::LiveOpsSdk::ManifestCreativeType::PiggyIcon;
        // The layout has to hold a list before an element can be added to it.
        model->Layout.emplace();
        model->Layout->push_back(std::make_shared<SolVendar::LiveOpsSdk::ElementLayout<SolVendar::LiveOpsSdk::OptInPiggyBankContainerLayoutValue>>(
            "piggy_bank_container", "bank", amounts));
        if (!file) file = std::make_shared<SolVendar::LiveOpsSdk::Testing::RecordingLiveOpsFile>();
        // A file that already has a template or a pending answer is left alone. A file made to
        // fail still gets the template, so its failure does not come from a missing one; a pending
        // file stays without, as the test hands over the popup itself.
        if (!file->Template && !file->Pending) file->Template = Engine::Ref<LiveOpsPopupComponent>(icon.popup);
        return SolVendar::LiveOpsSdk::Testing::NewCreative(model, file, Services());
    }
    std::shared_ptr<Creative> PopupCreative(std::int64_t id) {
        auto model = SolVendar::LiveOpsSdk::Testing::FixtureModel(id, "piggy_popup");
        model->CreativeType = SolVendar::LiveOpsSdk::ManifestCreativeType::Piggy;
        // The file has neither a template nor a pending popup. That is enough here, since the
        // tests compare this creative by identity and never show it.
        return SolVendar::LiveOpsSdk::Testing::NewCreative(model, std::make_shared<SolVendar::LiveOpsSdk::Testing::RecordingLiveOpsFile>(),
                                                           Services());
    }
    // What the client gives every creative it makes: a logger (a popup's show writes to it).
    Creative::Services Services() const {
        Creative::Services services;
        services.logger = creativeLog;
        services.time = std::make_shared<SolVendar::LiveOpsSdk::LiveOpsTime>();
        return services;
    }
    static SolVendar::LiveOpsSdk::Testing::RecordingLiveOpsFile& FileOf(const std::shared_ptr<Creative>& creative) {
        // The cast is unchecked. It holds for creatives from IconCreative and PopupCreative, which
        // are built over a recording file; any other creative must not be passed. The reference is
        // good while the file lives.
        return static_cast<SolVendar::LiveOpsSdk::Testing::RecordingLiveOpsFile&>(*creative->LiveOpsFile());
    }

    // Runs the command to its end (frames of 16 ms), then a few frames more.
    void Load(int afterFrames = 3) {
        Engine::Task<> task = command->Execute(Engine::CancellationToken::None());
        // At most 200 frames of 16 ms, or 3200 ms. A reload's wait of 500 ms takes 32 of them, so
        // reaching the limit means the load hangs.
        for (int i = 0; i < 200 && !task.IsCompleted(); ++i) driver.Step();
        // A failed assertion here leaves only Load; the calling test carries on with its next
        // line.
        ASSERT_TRUE(task.IsCompleted()) << "the load never ended";
        ASSERT_FALSE(task.IsFaulted()) << Engine::DescribeException(task.Exception());
        // The command can end while the icon's popup is still being made, so these frames give the
        // icon time to appear and its tree time to fill it.
        driver.Step(afterFrames);
    }
    int PiggyCalls() const {
        int count = 0;
        // Adds 1 for each matching call and 0 for the others. The count runs over the client's
        // whole record, so a test with several cases clears Calls between them.
        for (const auto& call : client->Calls) count += call.name == "LoadPiggyBankCreativesAsync";
        return count;
    }
    // The icons under the parent (the other child left out).
    std::vector<Engine::GameObject*> Icons() const {
        std::vector<Engine::GameObject*> icons;
        // Tells the icon from the other child by address, not by name, and does not ask whether it
        // is active. The pointers last only until a later load replaces the icon or the lobby
        // goes.
        for (int i = 0; i < parent->ChildCount(); ++i)
            if (&parent->GetChild(i) != other) icons.push_back(&parent->GetChild(i));
        return icons;
    }
};

} // namespace Client::Runtime::Testing
