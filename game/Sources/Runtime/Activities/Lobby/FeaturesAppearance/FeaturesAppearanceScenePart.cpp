/*
 * Assembles the lobby's feature order on one scene object and gives the entry a small adapter to
 * run it. Build() fills the tree's references from the tutorials and objects it is handed, then
 * adds child objects for the parts the tree needs for itself: two run instructions and three offer
 * trees. Services are not set here; the tree takes those from the container when it is injected.
 */
#include "game/Sources/Runtime/Activities/Lobby/FeaturesAppearance/FeaturesAppearanceScenePart.h"

#include <utility>

#include "game/Sources/Runtime/Activities/Lobby/FeaturesAppearance/LobbyFeaturesAppearanceBehaviorTree.h"
#include "game/Sources/Runtime/System/Scenes/ChildObject.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"

namespace Client::Runtime::FeaturesAppearanceScenePart {

namespace {

namespace BTE = BehaviorTree::Engine;

// The tree as the entry runs it.
class Adapter final : public ILobbyFeaturesAppearanceBehaviorTree {
public:
    // Holds a reference to the component and not the component itself, which belongs to its scene
    // object.
    explicit Adapter(Engine::Ref<LobbyFeaturesAppearanceBehaviorTree> tree) : m_tree(std::move(tree)) {}
    BehaviorTree::NodePtr Execute() override { return Engine::Deref(m_tree, "the lobby's feature order").Execute(); }

private:
    Engine::Ref<LobbyFeaturesAppearanceBehaviorTree> m_tree;
};

// The weekly quests button's opener as the feature order runs it.
class WeeklyQuestsOpener final : public IOpenWeeklyQuestsPopupBehaviorTree {
public:
    explicit WeeklyQuestsOpener(Engine::Ref<OpenWeeklyQuestsPopupBehaviorTree> tree) : m_tree(std::move(tree)) {}
    // Looks the component up at each call, so the reference has to be valid when the opener is
    // run, not only when it is made.
    BehaviorTree::NodePtr Execute() override { return Engine::Deref(m_tree, "the weekly quests opener").Execute(); }

private:
    Engine::Ref<OpenWeeklyQuestsPopupBehaviorTree> m_tree;
};

// Makes a child object with an offer tree and the two commands it works with. The attribute
// command is passed as a pointer to member because the trees name that field differently; the same
// argument also tells the compiler which Tree to build.
template <typename Tree>
Engine::Ref<Tree> OfferTree(Engine::GameObject& host, const char* name, const char* attributeKey, Engine::Ref<SetAttributeCommand> Tree::*attribute) {
    Engine::GameObject& object = Child(name, host);
    auto& setAttribute = object.AddComponent<SetAttributeCommand>();
    setAttribute.m_key = attributeKey;
    auto& offer = object.AddComponent<LoadSegmentOfferCommand>();
    // The trigger is the same for each offer tree built here; the attribute key is what sets them
    // apart.
    offer.m_trigger = SegmentOfferKeys::LobbyTrigger;
    auto& tree = object.AddComponent<Tree>();
    tree.*attribute = Engine::Ref<SetAttributeCommand>(&setAttribute);
    tree.m_loadSegmentOfferCommand = Engine::Ref<LoadSegmentOfferCommand>(&offer);
    return Engine::Ref<Tree>(&tree);
}

} // namespace

std::shared_ptr<ILobbyFeaturesAppearanceBehaviorTree> Build(Engine::SceneBuildContext& context, const LobbyFeatureTutorials::Parts& tutorials,
                                                            Engine::Ref<NewAvatarCheckBehaviorTree> newAvatarCheck,
                                                            Engine::Ref<Engine::GameObject> inputBlocker) {
    Engine::GameObject& object = context.CreateGameObject(ObjectName);
    auto& tree = object.AddComponent<LobbyFeaturesAppearanceBehaviorTree>();
    tree.m_inputBlocker = std::move(inputBlocker);
    tree.m_newAvatarTree = std::move(newAvatarCheck);
    tree.m_weeklyQuestsTutorialBehaviorTree = tutorials.weeklyQuests;
    tree.m_dailyChallengeTutorialBehaviorTree = tutorials.dailyChallenge;
    tree.m_leagueTutorialBehaviorTree = tutorials.league;
    tree.m_streakTutorialBehaviorTree = tutorials.streak;
    tree.m_raceTutorialBehaviorTree = tutorials.race;
    tree.m_winnersWheelTutorialBehaviorTree = tutorials.winnersWheel;
    // Has to be set here, since the tree's Inject() does not look this opener up.
    tree.m_openWeeklyQuestsPopupTree = std::make_shared<WeeklyQuestsOpener>(tutorials.weeklyQuestsOpener);
    // The race and the win-streak popup each get a run instruction on a child of their own, so
    // that their trees run beside the feature order and not as nodes inside it.
    tree.m_raceRunInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&Child("RaceOpener", object).AddComponent<BTE::BehaviorTreeYieldInstruction>());
    tree.m_streakRunInstruction =
        Engine::Ref<BTE::BehaviorTreeRunInstruction>(&Child("StreakPopupOpener", object).AddComponent<BTE::BehaviorTreeYieldInstruction>());
    tree.m_showLevelCompletedOfferBehaviorTree = OfferTree(object, "LevelCompletedOffer", SegmentOfferKeys::LevelAttribute,
                                                           &ShowLevelCompletedOfferBehaviorTree::m_setLevelAttributeCommand);
    // The field is called a level attribute here as well, but the key passed in makes it carry the
    // sessions attribute.
    tree.m_showAppStartOfferBehaviorTree =
        OfferTree(object, "AppStartOffer", SegmentOfferKeys::SessionsAttribute, &ShowAppStartOfferBehaviorTree::m_setLevelAttributeCommand);
    tree.m_showCoinsBalanceChangedOfferBehaviorTree = OfferTree(object, "CoinsBalanceOffer", SegmentOfferKeys::CoinsAttribute,
                                                                &ShowCoinsBalanceChangedOfferBehaviorTree::m_setCoinsAttributeCommand);
    return std::make_shared<Adapter>(Engine::Ref<LobbyFeaturesAppearanceBehaviorTree>(&tree));
}

} // namespace Client::Runtime::FeaturesAppearanceScenePart
