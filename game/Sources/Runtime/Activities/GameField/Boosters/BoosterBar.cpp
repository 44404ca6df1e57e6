/*
 * Builds the booster bar's whole object tree in one pass and returns a struct of references to its
 * parts. The services come first, with gaps filled, then the HUD trees, the cancel bars, the
 * buttons, the press trees, the hammer's strike and the hints. Later parts copy references out of
 * earlier ones, so a piece moved up would copy a link that is still unset. The trees meet through
 * shared state: the input mode, the used-powerups record and the banks' refresh count. The root
 * stays inactive until everything is linked; then it is switched on and each button is drawn once.
 */
#include "game/Sources/Runtime/Activities/GameField/Boosters/BoosterBar.h"

#include <string>

#include "engine/Core/Enum.h"
#include "engine/Ui/RectTransform.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Scenes/ChildObject.h"
#include "packages/effects/Wait/WaitEffect.h"

namespace Client::Runtime {

namespace {

// The bars' middle above the frame's bottom, in canvas units.
constexpr float BarHeight = 150;

namespace BTE = BehaviorTree::Engine;

// For objects placed on the canvas, which need a RectTransform. Objects that merely hold trees and
// runners are made with plain Create.
Engine::GameObject& Ui(const std::string& name, Engine::Transform* parent) {
    return Engine::GameObject::Create<Engine::RectTransform>(name, parent);
}

// Adds a new instruction on each call, so it is called once per host object. Trees that may run
// independently, such as a button's press and its display, get hosts of their own.
BTE::BehaviorTreeYieldInstruction& Instruction(Engine::GameObject& object) {
    return object.AddComponent<BTE::BehaviorTreeYieldInstruction>();
}

// A button with its click running `tree` on the button's own instruction (no restart: a click
// while the tree runs is refused).
Engine::Ref<BTE::ButtonRunner> Click(Engine::GameObject& object, Engine::Button& button, BTE::ComponentBehaviorTree<>& tree) {
    // The runner and its instruction go on the given object, which already carries the tree in
    // each call here. Runner, tree and instruction are thus switched on and off together with that
    // object.
    auto& runner = object.AddComponent<BTE::ButtonRunner>();
    runner.m_button = button;
    runner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&tree);
    runner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&Instruction(object));
    return runner;
}

// Fills the links that the three press trees have in common, by member name, so a Tree type must
// have every member named here. Links special to one booster (cancel bar, input mode, bank states)
// are set by the caller afterwards. The three commands are null when there is no Sender.
template <typename Tree>
void SetPressServices(Tree& tree, const BoosterBar::Services& s, GameFieldPlay& play,
                      const std::shared_ptr<Analytics::SendCurrencyTransactionAnalyticsEventCommand>& currency,
                      const std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand>& interaction,
                      const std::shared_ptr<Analytics::SendBoosterUpdateAnalyticsEventCommand>& booster) {
    tree.m_playerProfile = s.Profile;
    tree.m_gameConfigurationProvider = s.Configuration;
    tree.m_softCurrencyCounterViewState = s.CoinCounter;
    tree.m_shopActiveState = s.Shop;
    tree.m_sendCurrencyTransactionAnalyticsEventCommand = currency;
    tree.m_levelMovesState = play.Moves;
    tree.m_sendShopOpenAnalyticsEventCommand = s.ShopOpen;
    tree.m_sendScreenInteractionAnalyticsEventCommand = interaction;
    tree.m_playOneShotEffect = s.Sounds;
    tree.m_sendBoosterUpdateAnalyticsEventCommand = booster;
    tree.m_sendGenericAnalyticsEventCommand = s.Sender;
    tree.m_gameModeState = s.GameMode;
}

// The hammer doubles as the default, so a new booster type shows the hammer's icon until it gets
// its own case.
Look::Icon BoosterIcon(BoosterType type) {
    switch (type) {
    case BoosterType::Shuffle: return Look::Icon::Shuffle;
    case BoosterType::Hand: return Look::Icon::Hand;
    default: return Look::Icon::Hammer;
    }
}

} // namespace

// Returns a reference into this bar, valid no longer than the bar itself. As with the icons, a
// type without a case gets the hammer's parts.
const BoosterBar::ButtonParts& BoosterBar::Of(BoosterType type) const {
    switch (type) {
    case BoosterType::Shuffle: return Shuffle;
    case BoosterType::Hand: return Hand;
    default: return Hammer;
    }
}

// Takes the services by value because it completes them: gaps are filled in the local copy, and
// that copy is stored in Parts at the end, so a caller can read back the states made here.
std::unique_ptr<BoosterBar> BoosterBar::Build(GameFieldPlay& play, const GameFieldBoard& board, Engine::Transform* parent,
                                              Services s) {
    // These defaults must be in place before any command or tree copies the pointers. The hammer's
    // strike and the shuffle's press, for example, both take Used and must count into the same
    // record.
    if (!s.GameMode) s.GameMode = std::make_shared<GameModeState>();
    if (!s.Shop) s.Shop = std::make_shared<ShopActiveState>();
    if (!s.Used) s.Used = std::make_shared<UsedPowerups>();
    std::shared_ptr<Analytics::SendCurrencyTransactionAnalyticsEventCommand> currency;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> interaction;
    std::shared_ptr<Analytics::SendBoosterUpdateAnalyticsEventCommand> booster;
    // Without a sender the three commands stay null, and each tree below is linked to a null
    // command.
    if (s.Sender) {
        currency = std::make_shared<Analytics::SendCurrencyTransactionAnalyticsEventCommand>(s.Sender, s.Profile);
        interaction = std::make_shared<Analytics::SendScreenInteractionAnalyticsEventCommand>(s.Sender, s.GameMode);
        booster = std::make_shared<Analytics::SendBoosterUpdateAnalyticsEventCommand>(s.Sender, s.Profile);
    }

    auto bar = std::make_unique<BoosterBar>();
    // Built inactive: the runners subscribe in OnEnable, once their links are set.
    Engine::GameObject& root = Ui("Boosters", parent);
    root.SetActive(false);
    bar->Root = root;
    Look::Fill(root);
    // High enough that the cost under each button stays inside the frame.
    Engine::GameObject& powerups = Look::Box("PowerupsUi", root.GetTransform(), {0.5f, 0}, {0, BarHeight}, {960, 200});
    bar->Bar = powerups;
    // A HUD part the caller did not give becomes an empty object under the root, so the HUD trees
    // below hold four set targets in either case.
    if (!s.CoinCounterObject) s.CoinCounterObject = Ui("SoftCurrency", &root.GetTransform());
    if (!s.TargetPanel) s.TargetPanel = Ui("LevelTarget", &root.GetTransform());
    if (!s.SettingsButton) s.SettingsButton = Ui("LevelSettings", &root.GetTransform());

    // Each HUD tree runs on an instruction of its own object.
    Engine::GameObject& hud = Engine::GameObject::Create("PowerupsHud", &root.GetTransform());
    Engine::GameObject& hideHost = Engine::GameObject::Create("HideHud", &hud.GetTransform());
    Engine::GameObject& showHost = Engine::GameObject::Create("ShowHud", &hud.GetTransform());
    auto& hide = hideHost.AddComponent<HideUiOnPowerupActivationBehaviorTree>();
    auto& show = showHost.AddComponent<ShowUiAfterPowerupBehaviorTree>();
    // Hiding and showing must act on the same four objects, or something hidden would not come
    // back. The casts give both pointers the base type, which the braced list needs to have a
    // single element type.
    for (PowerupHudBehaviorTree* tree : {static_cast<PowerupHudBehaviorTree*>(&hide), static_cast<PowerupHudBehaviorTree*>(&show)}) {
        tree->m_powerupsUi = powerups;
        tree->m_levelSettings = s.SettingsButton;
        tree->m_softCurrency = s.CoinCounterObject;
        tree->m_levelTarget = s.TargetPanel;
    }
    Instruction(hideHost);
    Instruction(showHost);
    // Set before the cancel bars, press trees and strike are made, as those copy these two
    // references.
    bar->HideUi = hide;
    bar->ShowUi = show;

    // The cancel bars.
    auto cancelBar = [&](const std::string& name, Engine::Ref<Engine::GameObject>& ui, Engine::Ref<Effects::Effect<>>& appearance,
                         Engine::Ref<Engine::Button>& button) -> Engine::GameObject& {
        // Same anchor, height and size as the booster bar, so a cancel bar appears exactly where
        // the buttons were. The bar, its effect and its button go out through the reference
        // parameters; the returned object is the Cancel button inside the bar, which hosts the
        // tree and its click runner.
        Engine::GameObject& object = Look::Box(name, root.GetTransform(), {0.5f, 0}, {0, BarHeight}, {960, 200});
        ui = object;
        appearance = WaitChild(object, "Appearance", 250.0f);
        Engine::GameObject& cancel = Look::Box("Cancel", object.GetTransform(), {0.5f, 0.5f}, {0, 0}, {420, 150});
        button = Look::Button(cancel, "Cancel", Look::Palette::Bomb);
        // The bar's own flag is off, so switching on the root at the end does not reveal it. The
        // press tree and the strike hold references to it and control it from there.
        object.SetActive(false);
        return cancel;
    };
    Engine::GameObject& hammerCancel =
        cancelBar("HammerCancelUi", bar->HammerCancelUi, bar->HammerCancelUiAppearance, bar->HammerCancelButton);
    // Gets the same show tree, input mode state and cancel bar as the strike, since cancelling and
    // striking are two ways out of the same hammer mode.
    auto& cancelHammer = hammerCancel.AddComponent<CancelHammerPowerupBehaviorTree>();
    cancelHammer.m_showUiAfterPowerupBehaviorTree = bar->ShowUi;
    cancelHammer.m_currentInputModeState = play.InputModeState;
    cancelHammer.m_hammerCancelUi = bar->HammerCancelUi;
    bar->HammerCancel = cancelHammer;
    Click(hammerCancel, *bar->HammerCancelButton, cancelHammer);
    // The hand's bar mirrors the hammer's, with its own cancel tree and the same show tree and
    // input mode state.
    Engine::GameObject& handCancel = cancelBar("HandCancelUi", bar->HandCancelUi, bar->HandCancelUiAppearance, bar->HandCancelButton);
    auto& cancelHand = handCancel.AddComponent<CancelHandPowerupBehaviorTree>();
    cancelHand.m_showUiAfterPowerupBehaviorTree = bar->ShowUi;
    cancelHand.m_currentInputModeState = play.InputModeState;
    cancelHand.m_handCancelUi = bar->HandCancelUi;
    bar->HandCancel = cancelHand;
    Click(handCancel, *bar->HandCancelButton, cancelHand);

    // The buttons.
    auto button = [&](BoosterType type) {
        // Makes everything about a button that does not depend on the kind of press. The press
        // trees have different types and links, so they are added in separate blocks after all
        // three buttons exist.
        ButtonParts parts;
        const std::string name(Engine::Enum::Name(type));
        // The enum's numeric value decides the place: 0 gives x = -300, 1 gives 0 and 2 gives 300.
        // Buttons are 250 wide, so neighbours are 50 apart and the outer edges, at 425 from the
        // middle, stay within the bar's half width of 480. Renumbering the enum reorders the
        // buttons.
        const float x = 300.0f * (static_cast<float>(static_cast<int>(type)) - 1.0f);
        Engine::GameObject& object = Look::Box(name + "PowerupButton", powerups.GetTransform(), {0.5f, 0.5f}, {x, 0}, {250, 180});
        parts.Object = object;
        Look::Panel(object);
        parts.Button = object.AddComponent<Engine::Button>();
        Look::IconShape(Look::Box("Icon", object.GetTransform(), {0.5f, 0.5f}, {0, 0}, {130, 130}), BoosterIcon(type));
        auto& view = object.AddComponent<PowerupView>();
        view.BoosterType = type;
        Engine::GameObject& countPanel = Look::Box("CountPanel", object.GetTransform(), {1, 1}, {-10, -10}, {90, 90});
        Look::Shape(countPanel, Look::Shapes::Circle(), Look::Palette::Badge);
        view.PowerupCountPanel = countPanel;
        view.PowerupCount = Look::LabelOver(countPanel, "Count", Look::FontSize::Small);
        Engine::GameObject& costPanel = Look::Box("CostPanel", object.GetTransform(), {0.5f, 0}, {0, 5}, {170, 64});
        Look::Shape(costPanel, Look::Shapes::RoundedBox(), Look::Palette::Badge);
        Look::IconShape(Look::Box("Coin", costPanel.GetTransform(), {0, 0.5f}, {32, 0}, {48, 48}), Look::Icon::Coin);
        view.PowerupCostPanel = costPanel;
        view.PowerupCost = Look::Label(Look::Box("Cost", costPanel.GetTransform(), {1, 0.5f}, {-55, 0}, {110, 64}), Look::FontSize::Small);
        Engine::GameObject& tooltip = Look::Box("UnlockTooltip", object.GetTransform(), {0.5f, 1}, {0, 90}, {360, 110});
        Look::Panel(tooltip, Look::Palette::Badge);
        view.UnlockTooltipText = Look::LabelOver(tooltip, "Text", Look::FontSize::Small, Look::Palette::Accent);
        // Starts hidden; the same object goes to both tooltip trees below.
        tooltip.SetActive(false);
        parts.Tooltip = tooltip;
        parts.View = view;
        // Covers the whole button and starts as its newest child, which would put it over the
        // count, the cost and the tooltip; hence the change of sibling index below.
        Engine::GameObject& locked = Ui("Locked", &object.GetTransform());
        Look::Fill(locked);
        Look::Shape(locked, Look::Shapes::RoundedBox(), Look::Palette::Badge);
        // Dims the icon only: the count, the cost and the tooltip are drawn over it.
        locked.GetTransform().SetSiblingIndex(countPanel.GetTransform().GetSiblingIndex());
        parts.Locked = locked;
        parts.UnlockedLevelText = Look::LabelOver(locked, "LevelText", Look::FontSize::Small, Look::Palette::TextDim);
        parts.Hint = WaitChild(object, "Hint", 500.0f);

        // A child object of its own, because the button object gets the press tree's instruction.
        // Redrawing and pressing then do not share one instruction.
        Engine::GameObject& display = Engine::GameObject::Create("Display", &object.GetTransform());
        auto& draw = display.AddComponent<ShowPowerupBehaviorTree>();
        draw.m_powerupView = view;
        draw.m_lockedGo = locked;
        draw.m_button = parts.Button;
        draw.m_unlockedLevelText = parts.UnlockedLevelText;
        draw.m_playerProfile = s.Profile;
        draw.m_gameConfigurationProvider = s.Configuration;
        parts.Show = draw;
        // The runner's concrete type depends on the booster, but tree and instruction are linked
        // the same way for all three. The generic lambda sets the profile through the concrete
        // type and leaves a base pointer for the shared lines below the switch.
        BTE::PlainTreeRunner* count = nullptr;
        auto countRunner = [&](auto& runner) {
            runner.m_playerProfile = s.Profile;
            count = &runner;
        };
        // There is no default case, and count is dereferenced right after, so each type passed to
        // this lambda needs a case here.
        switch (type) {
        case BoosterType::Hammer: countRunner(display.AddComponent<HammerPowerupsNumberChangedRunner>()); break;
        case BoosterType::Shuffle: countRunner(display.AddComponent<ShufflePowerupNumberChangedRunner>()); break;
        case BoosterType::Hand: countRunner(display.AddComponent<HandPowerupNumberChangedRunner>()); break;
        }
        // The runner drives this button's own display tree, so a change in one booster's count
        // redraws that button and not the other two.
        count->m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&draw);
        count->m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&Instruction(display));
        parts.CountRunner = Engine::Ref<BTE::BaseRunner>(count);

        // Neither tooltip tree gets a runner or an instruction here. They are handed out through
        // ShowTooltip and HideTooltip, for whoever is to start them.
        Engine::GameObject& tips = Engine::GameObject::Create("Tooltip", &object.GetTransform());
        auto& showTip = tips.AddComponent<ShowBoosterTooltipBehaviorTree>();
        showTip.m_tooltip = tooltip;
        showTip.m_powerupView = view;
        showTip.m_sendScreenInteractionAnalyticsEventCommand = interaction;
        auto& hideTip = tips.AddComponent<HideBoosterUnlockTooltipBehaviorTree>();
        hideTip.m_tooltip = tooltip;
        parts.ShowTooltip = showTip;
        parts.HideTooltip = hideTip;
        return parts;
    };
    bar->Hammer = button(BoosterType::Hammer);
    bar->Shuffle = button(BoosterType::Shuffle);
    bar->Hand = button(BoosterType::Hand);

    {
        // The press tree is the way into hammer mode and the strike or the cancel tree the way
        // out: this one gets the hide tree, those get the show tree, and all of them share the
        // cancel bar and the input mode state.
        Engine::GameObject& object = bar->Hammer.Object.Value();
        auto& press = object.AddComponent<HammerPowerupPressHandlerBehaviorTree>();
        SetPressServices(press, s, play, currency, interaction, booster);
        press.m_currentInputModeState = play.InputModeState;
        press.m_hideUiTree = bar->HideUi;
        press.m_hammerCancelUi = bar->HammerCancelUi;
        press.m_hammerCancelUiAppearanceEffect = bar->HammerCancelUiAppearance;
        bar->Hammer.Press = Engine::Ref<BTE::ComponentBehaviorTree<>>(&press);
        bar->Hammer.PressRunner = Click(object, *bar->Hammer.Button, press);
    }
    {
        // Linked like the hammer's press, but with the hand's own cancel bar and appearance
        // effect.
        Engine::GameObject& object = bar->Hand.Object.Value();
        auto& press = object.AddComponent<HandPowerupPressHandlerBehaviorTree>();
        SetPressServices(press, s, play, currency, interaction, booster);
        press.m_currentInputModeState = play.InputModeState;
        press.m_hideUiTree = bar->HideUi;
        press.m_handCancelUi = bar->HandCancelUi;
        press.m_handCancelUiAppearanceEffect = bar->HandCancelUiAppearance;
        bar->Hand.Press = Engine::Ref<BTE::ComponentBehaviorTree<>>(&press);
        bar->Hand.PressRunner = Click(object, *bar->Hand.Button, press);
    }
    {
        // Shuffle has no target to pick, so it gets no cancel bar, HUD tree or input mode. Its
        // effect happens within the press, which is why the haptics, the used-powerups record and
        // the quest observer go here, while for the hammer they go to the strike.
        Engine::GameObject& object = bar->Shuffle.Object.Value();
        auto& press = object.AddComponent<ShufflePowerupPressHandlerBehaviorTree>();
        SetPressServices(press, s, play, currency, interaction, booster);
        press.m_overrideNextHandState = play.OverrideNextHand;
        press.m_banksRefreshCountState = play.Brc;
        press.m_weeklyQuestsObserver = play.Quests;
        press.m_playOneShotHaptic = s.Haptics;
        press.m_usedPowerups = s.Used;
        press.m_hapticsConfigurationProvider = s.HapticsTable;
        press.m_useShuffleState = play.UseShuffle;
        press.m_updateBanksTree = play.UpdateBanks;
        press.m_cleanBankBehaviorTree = play.CleanBanks;
        press.m_shufflePowerupButton = bar->Shuffle.Button;
        bar->Shuffle.Press = Engine::Ref<BTE::ComponentBehaviorTree<>>(&press);
        bar->Shuffle.PressRunner = Click(object, *bar->Shuffle.Button, press);
    }

    // The hammer's input, runner and strike.
    Engine::GameObject& hammer = Engine::GameObject::Create("HammerPowerup", &root.GetTransform());
    auto& input = hammer.AddComponent<HammerPowerupInputHandler>();
    input.m_camera = board.boardCamera;
    input.m_pepperBombsTargetsState = play.States.PepperBombsTargets;
    // Switched off while the root is still inactive, so taps on the board do not count as hammer
    // strikes from the start.
    input.SetEnabled(false);
    bar->HammerInput = input;
    // The input mode state gets the handler as a plain Behaviour, enough to switch it on and off.
    // If the play has no such state, nothing in this function ever enables the handler.
    if (play.InputModeState) play.InputModeState->m_hammerPowerupInputHandler = Engine::Ref<Engine::Behaviour>(&input);
    bar->StartHammerEffect = WaitChild(hammer, "StartHummerEffect", 300.0f);
    bar->EndHammerEffect = WaitChild(hammer, "EndHummerEffect", 200.0f);
    auto& strike = hammer.AddComponent<ApplyHammerPowerupBehaviorTree>();
    strike.m_showUiTree = bar->ShowUi;
    strike.m_currentInputModeState = play.InputModeState;
    strike.m_hammerCancelUi = bar->HammerCancelUi;
    // The play's own runner, not a new one, so a strike starts its turn through the same runner as
    // the rest of the game field.
    strike.m_moveChipsRunner = Engine::Ref<BTE::BaseRunner>(play.MoveChipsRunner);
    strike.m_dangerEffectBehaviorTree = s.Danger;
    strike.m_startHummerEffect = bar->StartHammerEffect;
    strike.m_endHummerEffect = bar->EndHammerEffect;
    // May be unset, as may Danger; both come from the caller because they belong to the board and
    // not to the bar.
    strike.m_additionalCellDestroyerBehavior = s.CellHit;
    strike.m_weeklyQuestsObserver = play.Quests;
    strike.m_playOneShotEffect = s.Sounds;
    strike.m_playOneShotHaptic = s.Haptics;
    strike.m_usedPowerups = s.Used;
    strike.m_hapticsConfigurationProvider = s.HapticsTable;
    strike.m_playerProfile = s.Profile;
    strike.m_sendBoosterUpdateAnalyticsEventCommand = booster;
    strike.m_gameModeState = s.GameMode;
    strike.m_levelMovesState = play.Moves;
    bar->HammerStrike = strike;
    auto& runner = hammer.AddComponent<HammerPowerupCellSelectedRunner>();
    runner.m_hammerPowerupInputHandler = input;
    // The strike needs a cell for each run, so this runner is typed on CellView and the strike is
    // linked to it directly instead of through Click, which takes trees without a target.
    runner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<Engine::Ref<CellView>>>(&strike);
    runner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&Instruction(hammer));
    bar->HammerRunner = runner;

    // The hints: restarted by every new hand.
    Engine::GameObject& hintsObject = Engine::GameObject::Create("PowerupHints", &root.GetTransform());
    auto& hints = hintsObject.AddComponent<PowerupHintsBehaviorTree>();
    hints.m_gameConfigurationProvider = s.Configuration;
    hints.m_banksRefreshCountState = play.Brc;
    hints.m_playerProfile = s.Profile;
    // Copies the effect references out of the three buttons, so it must come after they are built.
    // A new booster needs an entry here to have its hint linked.
    hints.m_hintEffects = {{BoosterType::Hammer, bar->Hammer.Hint}, {BoosterType::Shuffle, bar->Shuffle.Hint}, {BoosterType::Hand, bar->Hand.Hint}};
    bar->Hints = hints;
    auto& hintsRunner = hintsObject.AddComponent<BRCChangedRunner>();
    hintsRunner.m_state = play.Brc;
    // The one runner in this function with this flag set; the press, count and strike runners
    // leave it as it is.
    hintsRunner.m_stopOnRepeat = true;
    hintsRunner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&hints);
    hintsRunner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&Instruction(hintsObject));
    bar->HintsRunner = hintsRunner;

    // Stored after the last gap was filled, so Parts names the states and HUD objects really in
    // use.
    bar->Parts = s;
    // Runs the OnEnable of the runners with their links complete. A link that OnEnable reads has
    // to be set above this line.
    root.SetActive(true);
    // The count runners react to changes, and none has happened yet, so each is run once by hand
    // to draw its button from the present count and configuration.
    for (const ButtonParts* parts : {&bar->Hammer, &bar->Shuffle, &bar->Hand}) parts->CountRunner->Execute();
    return bar;
}

} // namespace Client::Runtime
