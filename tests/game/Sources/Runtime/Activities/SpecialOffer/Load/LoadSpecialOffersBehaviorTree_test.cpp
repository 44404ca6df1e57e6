/*
 * Runs the lobby's loading of special offers against a scripted loader and checks the icons that
 * end up under the parent object. Start adds the tree to an inactive host, injects the commands
 * and the tree, then activates the host; from there the tree sends two triggers, asks the loader
 * for the list and places one icon per offer. Offers, files and the loader must be prepared before
 * Start, since the load begins inside it. The later tests hold back the list or an icon's file and
 * destroy the lobby in between, to check what happens to late results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Tasks/TaskCompletionSource.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Icon/ShowSpecialOfferTimerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Lobby/SpecialOffersLobby.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/SpecialOfferProcessor.h"
#include "game/Sources/Runtime/System/Audio/PlayButtonSfx.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostState.h"
#include "packages/liveops/Popup/LiveOpsPopupComponent.h"
#include "tests/game/Sources/Runtime/Activities/SpecialOffer/OfferTest.h"
#include "tests/packages/liveops/LiveOpsTest.h"

namespace Client::Runtime::Testing {
namespace {

using SolVendar::LiveOpsSdk::LastingCreative;
using SolVendar::LiveOpsSdk::LastingCreativeList;
using SolVendar::LiveOpsSdk::LastingCreativeModel;
using SolVendar::LiveOpsSdk::LiveOpsPopupComponent;
namespace Fixture = SolVendar::LiveOpsSdk::Testing;

// The loader the test scripts: its list at once, or pending until Answer.
class ScriptedLastingCreativeLoader final : public SolVendar::LiveOpsSdk::ILastingCreativeLoader {
public:
    // Tests fill this before Start. With Pending set it is read when Answer is called, not when
    // the load begins.
    LastingCreativeList List;
    // Read at each load: when set, the caller gets an unfinished task that completes only through
    // Answer.
    bool Pending = false;
    int Loads = 0;
    std::vector<std::string> CallsBefore; // the client's calls when each load began

    // Weak: the client holds this loader.
    std::weak_ptr<SolVendar::LiveOpsSdk::ScriptedLiveOps> client;
    // Notes the client's calls before answering, so the record holds just what was sent ahead of
    // this load. A later load overwrites it.
    Engine::Task<LastingCreativeList> LoadLastingCreatives() override {
        ++Loads;
        if (auto held = client.lock()) CallsBefore = held->CallNames();
        if (Pending) return m_source.Task();
        return Engine::Task<LastingCreativeList>::FromResult(List);
    }
    void Answer() { m_source.SetResult(List); }
    // No subscription is kept, so this loader never announces new models and each load comes from
    // a direct request.
    Engine::Connection LastingCreativeModelsAvailable(std::function<void()>) override { return {}; }

private:
    Engine::TaskCompletionSource<LastingCreativeList> m_source;
};

// The lobby's offers: a host with the loading tree and its commands (as the lobby builds it),
// an icons parent with one earlier child, and lasting creatives whose icon creatives show a
// code-built icon: the processor on the root, the button with its sound, the timer tree.
struct LastingOffersLoad : OfferTest {
    // Declared before the icons parent because that one is created under its transform. Destroying
    // this object therefore takes the parent and its icons with it.
    Engine::GameObject& lobby = Engine::GameObject::Create("LobbyInterface");
    Engine::GameObject& parent = Engine::GameObject::Create("SpecialOfferIcons", &lobby.GetTransform());
    Engine::GameObject& loading = Engine::GameObject::Create("Loading");
    Engine::GameObject& host = Engine::GameObject::Create("SpecialOffers");
    std::shared_ptr<ScriptedLastingCreativeLoader> loader = std::make_shared<ScriptedLastingCreativeLoader>();
    std::shared_ptr<ConnectionLostState> connectionLost = std::make_shared<ConnectionLostState>();
    Engine::GameObject& soundObject = Engine::GameObject::Create("Sounds");
    PlayOneShotEffect& sounds = soundObject.AddComponent<PlayOneShotEffect>();
    Engine::Ref<LoadSpecialOffersBehaviorTree> tree;
    // Filled by Offer in the order of its calls, so files[0] belongs to the first offer made.
    std::vector<std::shared_ptr<Fixture::RecordingLiveOpsFile>> files;
    std::shared_ptr<Fixture::RecordingLogger> liveOpsLogger = std::make_shared<Fixture::RecordingLogger>();

    LastingOffersLoad() {
        // A child that is there beforehand shows whether icons are put in front of existing
        // children or behind them.
        Engine::GameObject::Create("Earlier", &parent.GetTransform());
        client->HeldLastingCreativeLoader = loader;
        // The client already shares ownership of the loader, so an owning pointer back would form
        // a cycle and neither would be freed.
        loader->client = client;
        runtime.ApplicationContext().BindInstance(connectionLost);
        // The component belongs to its game object, so the container gets a shared pointer with an
        // empty owner: it points at the component but never deletes it.
        runtime.ApplicationContext().Bind<PlayOneShotEffect>().FromInstance(
            std::shared_ptr<PlayOneShotEffect>(std::shared_ptr<void>(), &sounds));
        // Must be inactive before Start adds the tree, or the tree could run before its
        // dependencies are injected.
        host.SetActive(false);
    }

    // An inactive icon template, as a file holds it.
    Engine::Ref<LiveOpsPopupComponent> IconTemplate(const std::string& name) {
        Engine::GameObject& root = Engine::GameObject::Create(name);
        // Off like a stored template, so the tests' ActiveSelf check on a placed icon shows that
        // the copy was switched on.
        root.SetActive(false);
        auto& popup = root.AddComponent<LiveOpsPopupComponent>();
        root.AddComponent<SpecialOfferProcessor>();
        Engine::GameObject& button = Engine::GameObject::Create("Button", &root.GetTransform());
        button.AddComponent<Engine::Button>();
        button.AddComponent<PlaySpecialOfferButtonSfx>();
        Engine::GameObject& timer = Engine::GameObject::Create("Timer", &root.GetTransform());
        timer.AddComponent<ShowSpecialOfferTimerBehaviorTree>();
        // Scale 2 and z 5 differ from the values a placed icon must have, 1 and 0, so a missing
        // reset shows up. The x of 10 must survive the placing.
        root.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
        root.GetTransform().SetLocalPosition({10.0f, 20.0f, 5.0f});
        return Engine::Ref<LiveOpsPopupComponent>(&popup);
    }
    // Builds one offer with three related ids: the lasting creative has the id itself, its icon id
    // + 10 and the offer's own creative id + 20. Offer(2) thus gives 2, 12 and 22.
    std::shared_ptr<LastingCreative> Offer(std::int64_t id) {
        auto model = std::make_shared<LastingCreativeModel>();
        model->Id = id;
        auto lasting = std::make_shared<LastingCreative>(model);
        auto file = std::make_shared<Fixture::RecordingLiveOpsFile>();
        // The name carries the id, so a copy placed in the lobby can be recognised: "Icon1"
        // becomes "Icon1(Clone)".
        file->Template = IconTemplate("Icon" + std::to_string(id));
        files.push_back(file);
        SolVendar::LiveOpsSdk::Creative::Services services;
        services.logger = liveOpsLogger;
        lasting->SetIcon(Fixture::NewCreative(Fixture::FixtureModel(id + 10, "icon"), file, services));
        lasting->SetCreative(NewCreative(id + 20));
        return lasting;
    }
    void Start() {
        // The tree and its commands are added to the inactive host, which leaves room for the
        // injections below.
        tree = Engine::Ref<LoadSpecialOffersBehaviorTree>(&SpecialOffersLobby::Add(host, parent.GetTransform(), Engine::Ref<Engine::GameObject>(&loading)));
        // As the lobby's scene injects its components.
        Engine::DiContainer& app = runtime.ApplicationContext();
        // Each command is injected separately, as is the tree, and all of it has to happen before
        // the host is activated.
        app.Inject(*host.GetComponent<LoadCreativesCommand>());
        app.Inject(*host.GetComponent<LoadSpecialOfferIconCommand>());
        app.Inject(*tree);
        host.SetActive(true);
        // Enough frames for a loader that answers at once to have its icons placed; a pending one
        // is left waiting.
        driver.Step(3);
    }
    // Names in sibling order, so comparisons cover both which icons exist and where they stand.
    std::vector<std::string> ChildNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < parent.GetTransform().ChildCount(); ++i) names.push_back(parent.GetTransform().GetChild(i).GetGameObject().Name());
        return names;
    }
};

TEST_F(LastingOffersLoad, BothTriggersGoOutBeforeTheLoaderIsAsked) {
    Start();
    EXPECT_EQ(Triggers("creative_load"), 1);
    EXPECT_EQ(Triggers("creative_load_2"), 1);
    // Stops here on a wrong count, because the next lines index into the calls.
    ASSERT_EQ(client->Calls.size(), 2u);
    EXPECT_EQ(client->Calls[0].key, "creative_load");
    EXPECT_EQ(client->Calls[1].key, "creative_load_2");
    EXPECT_TRUE(client->Calls[0].value.is_null()) << "no arguments";
    EXPECT_EQ(loader->Loads, 1);
    // Both triggers were already recorded when the loader was asked; a load begun between them
    // would show a single entry.
    EXPECT_EQ(loader->CallsBefore, (std::vector<std::string>{"Trigger", "Trigger"}));
}

// The icons stand in the reverse of the list, each at scale one and z 0 with its parts wired.
TEST_F(LastingOffersLoad, TwoOffersBecomeTwoWiredIconsInReverse) {
    loader->List = {Offer(1), Offer(2)};
    Start();
    // This is the order that results from putting each new icon first: Icon1 goes before Earlier,
    // then Icon2 goes before Icon1.
    ASSERT_EQ(ChildNames(), (std::vector<std::string>{"Icon2(Clone)", "Icon1(Clone)", "Earlier"}));
    for (int i = 0; i < 2; ++i) {
        Engine::GameObject& icon = parent.GetTransform().GetChild(i).GetGameObject();
        // The children run opposite to the list, so child 0 belongs to List[1] and child 1 to
        // List[0].
        const std::shared_ptr<LastingCreative>& offer = loader->List[1 - i];
        EXPECT_TRUE(icon.ActiveSelf());
        EXPECT_EQ(icon.GetTransform().LocalScale().x, 1.0f);
        EXPECT_EQ(icon.GetTransform().LocalPosition().z, 0.0f);
        EXPECT_EQ(icon.GetTransform().LocalPosition().x, 10.0f) << "x and y kept";
        Engine::Ref<SpecialOfferProcessor> processor = icon.GetComponent<SpecialOfferProcessor>();
        ASSERT_TRUE(processor);
        // These compare identity, so the processor must hold the very objects the fixture supplied
        // and not equal copies.
        EXPECT_EQ(processor->m_lastingCreative, offer);
        EXPECT_EQ(processor->m_liveOps, client);
        EXPECT_EQ(processor->m_inApps, store);
        EXPECT_EQ(processor->m_shopActive, shopActive);
        EXPECT_EQ(processor->m_connectionLost, connectionLost);
        EXPECT_EQ(processor->m_adBreakBlocked, adBreakBlocked);
        EXPECT_EQ(processor->m_creatives, creatives);
        EXPECT_TRUE(processor->m_analytics);
        EXPECT_EQ(processor->m_loadingPanel.Get(), &loading);
        EXPECT_NE(processor->m_container, nullptr);
        EXPECT_EQ(icon.GetComponentInChildren<PlaySpecialOfferButtonSfx>()->GetPlayOneShotEffect().Get(), &sounds);
        EXPECT_EQ(icon.GetComponentInChildren<ShowSpecialOfferTimerBehaviorTree>()->LastingCreative()->Value(), offer);
    }
    // The processor's tap reaches the wired offer creative.
    Engine::Task<> shown = parent.GetTransform().GetChild(0).GetGameObject().GetComponent<SpecialOfferProcessor>()->ShowOfferPopup();
    driver.Step();
    ASSERT_EQ(creatives->Shown.size(), 1u);
    // Child 0 is the icon of offer 2, whose own creative has the id 2 + 20 = 22; the icon's
    // creative would have been 12.
    EXPECT_EQ(creatives->Shown[0]->CreativeId, 22);
}

TEST_F(LastingOffersLoad, AnIconThatCannotShowIsLoggedAndTheNextStillComes) {
    loader->List = {Offer(1), Offer(2)};
    // A braced list is evaluated from left to right, so files[0] belongs to Offer(1). The failure
    // must be set before Start begins the loading.
    files[0]->Fails = true;
    Start();
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"Icon2(Clone)", "Earlier"}));
    EXPECT_TRUE(log->Contains("the icon of LastingCreative 1 was not shown"));
}

TEST_F(LastingOffersLoad, WithoutALoaderOrWithAFailingOneNothingIsPlaced) {
    client->HeldLastingCreativeLoader = nullptr; // a client that is not started
    Start();
    EXPECT_EQ(ChildNames(), std::vector<std::string>{"Earlier"});
    EXPECT_TRUE(log->Contains("has no lasting-creative loader"));
    // A missing loader is reported, but below error level.
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);

    // Called directly to see the command's own outcome: it returns a faulted task, not an empty
    // list, while the run started above left the lobby as it was.
    Engine::Task<SolVendar::LiveOpsSdk::LastingCreativeList> failing =
        host.GetComponent<LoadCreativesCommand>()->Execute(nullptr, Engine::CancellationToken::None());
    EXPECT_TRUE(failing.IsFaulted());
}

// Mend: the placing resumes after the icon's popup arrives; with the lobby gone by then the
// late icon creative is closed and nothing is written into the freed lobby.
TEST_F(LastingOffersLoad, TheLobbyGoneWhileAnIconComesTheLateCreativeIsClosed) {
    loader->List = {Offer(1)};
    // An unanswered source keeps the icon's file load open, so Start returns with the placing
    // still waiting for the popup.
    files[0]->Pending = std::make_shared<Engine::TaskCompletionSource<Engine::Ref<LiveOpsPopupComponent>>>();
    int closed = 0;
    loader->List[0]->Icon()->Closed.Connect([&closed](SolVendar::LiveOpsSdk::Creative&) { ++closed; }).Detach();
    Start();
    // Both go: the host carries the loading tree, and the lobby holds the parent that the icon
    // would have been placed under.
    Engine::Object::Destroy(&host);
    Engine::Object::Destroy(&lobby);
    // Lets a frame pass after the destruction, so the file's answer arrives when the lobby is
    // already gone.
    driver.Step();
    files[0]->IsLoaded = true; // the file arrives with the template
    files[0]->Pending->SetResult(files[0]->Template);
    driver.Step(3);
    EXPECT_EQ(closed, 1);
    // Closing the late creative also gives its file back, exactly once.
    EXPECT_EQ(files[0]->Unloads, 1);
    EXPECT_FALSE(loader->List[0]->Icon()->Popup()) << "the late copy is destroyed";
}

TEST_F(LastingOffersLoad, TheLobbyGoneWhileTheListLoadsNothingIsPlaced) {
    loader->List = {Offer(1)};
    // Holds back the list itself, an earlier point than in the previous test: no icon creative has
    // been asked to show yet.
    loader->Pending = true;
    Start();
    // Only the host is destroyed, so the icons parent still exists and it is the loss of the tree
    // that must stop the placing.
    Engine::Object::Destroy(&host);
    driver.Step();
    // The list arrives after the host is gone, and the frames that follow give any leftover
    // continuation the chance to run before the check.
    loader->Answer();
    driver.Step(3);
    EXPECT_TRUE(files[0]->Loads.empty()) << "no icon is asked for";
}

} // namespace
} // namespace Client::Runtime::Testing
