/*
 * Builds the board's scene objects in code: the cells panel, two cameras, the cell and content
 * templates, the chip pool and the command components. Build creates them in dependency order and
 * returns a GameFieldBoard holding references to them; Wire then gives those objects the level,
 * the score table, the cells factory and the size calculator, so it has to follow Build. The
 * templates hang under an inactive object and serve as sources for copies. Parts that few cells
 * need are kept beside the templates, not inside them, so that a copied cell stays small.
 */
#include "game/Sources/Runtime/Activities/GameField/GameFieldBoard.h"

#include <string>

#include "engine/Media/Collider.h"
#include "engine/Media/ParticleSystem.h"
#include "engine/Render/LayerMask.h"
#include "engine/Render/Material.h"
#include "engine/Render/Shader.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/GameField/CellHighlightBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/CellHighlightRunner.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipTemplates.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/SpawnChipsCommand.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldConstants.h"
#include "game/Sources/Runtime/Activities/GameField/GameLayers.h"
#include "game/Sources/Runtime/Activities/GameField/LevelStateRunners.h"
#include "game/Sources/Runtime/Activities/GameField/LockCellCommand.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombRockets.h"
#include "game/Sources/Runtime/Activities/GameField/PlayHammerEffectCommand.h"
#include "game/Sources/Runtime/Activities/GameField/PlayPepperBombEffectCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/BlockerCommands.h"
#include "game/Sources/Runtime/Activities/GameField/TryToUnlockCellBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/UnlockRVCellBehaviorTree.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"
#include "game/Sources/Runtime/System/Input/ColliderTapRunner.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Scenes/ChildObject.h"
#include "game/Sources/Runtime/System/UI/DeferredChildren.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/effects/Decorators/ParallelEffect.h"
#include "packages/effects/SceneObject/ActivationEffect.h"
#include "packages/effects/Wait/WaitEffect.h"

namespace Client::Runtime {
namespace {

using Engine::GameObject;

// Makes a new sprite and a new material on each call, so recolouring one hexagon leaves the others
// as they are. The whole colour sits in the material, which lets another renderer take over the
// look by taking the material.
Engine::SpriteRenderer& AddHexagon(GameObject& object, float radius, Engine::Color color) {
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(Engine::Sprite::CreateRegularPolygon(6, radius, 0.0f, object.Name()));
    renderer.SetColor({1, 1, 1, 1}); // the look is the material's
    auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Sprites/Default"), object.Name());
    material->SetColor(color);
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

// An indicator part; the cell's copy gets the cell's stack.
Engine::Ref<GameObject> AddIndicator(GameObject& parts, const char* name, Chip symbol) {
    GameObject& holder = Child(std::string("Indicator ") + name, parts);
    GameObject& pillar = Child("Pillar", holder, false);
    // The command learns here which chip symbol it stands for and which pillar it works on. The
    // five indicators differ in name and symbol alone, so a new kind needs one more call in
    // BuildPartTemplates and a field to keep it.
    auto& command = holder.AddComponent<UpdateCollectibleIndicatorCommand>();
    command.m_collectibleSymbol = symbol;
    command.m_pillarObject = pillar.GetTransform();
    return holder;
}

// Adds a timed wait that callers put where an effect is expected, so the sequence keeps its timing
// without any animation. The wait is one more component on the given object; phases of one view
// therefore get child objects of their own, such as Show and Hide of a nest.
Effects::WaitEffect& AddWait(GameObject& object, float milliseconds) {
    auto& wait = object.AddComponent<Effects::WaitEffect>();
    wait.m_milliseconds = milliseconds;
    return wait;
}

// One planks view per initial count: an animator, and per plank a path from the plank's
// place to the wood counter with its add effect.
Engine::Ref<WoodPlanksView> AddPlanksView(GameObject& holder, int planks) {
    GameObject& object = Child("WoodPlanks" + std::to_string(planks), holder, false);
    auto& view = object.AddComponent<WoodPlanksView>();
    view.m_animator = object.AddComponent<Engine::Animator>();
    for (int i = 0; i < planks; ++i) {
        GameObject& plank = Child("Plank" + std::to_string(i), object);
        // Centres the planks around the holder with a spacing of 0.45: one plank sits at y 0, two
        // at -0.225 and 0.225, three at -0.45, 0 and 0.45. The negative z brings them towards the
        // board camera, which stands at z -20.
        plank.GetTransform().SetLocalPosition({0, 0.45f * (static_cast<float>(i) - 0.5f * static_cast<float>(planks - 1)), -0.05f});
        // Neighbouring planks tilt in opposite directions, 8 degrees for even indexes and -8 for
        // odd ones.
        plank.GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0, 0, i % 2 == 0 ? 8.0f : -8.0f));
        auto& board = Look::WorldShape(plank, Look::Shapes::Box(), Look::Palette::Wood, 1.0f);
        // Stretches the box into a plank 1.5 wide and 0.32 high. It is set after the shape is
        // made, so these values are the ones that stand, and the From and To children created
        // below inherit the scale.
        plank.GetTransform().SetLocalScale({1.5f, 0.32f, 1});
        (void)board;
        auto& path = plank.AddComponent<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect>();
        path.m_fromTarget = Child("From", plank).GetTransform();
        path.m_toTarget = Child("To", plank).GetTransform();
        // Both lists are filled in the same loop step, so index i means plank i in the move
        // effects as well as in the add effects.
        view.m_scoreMoveEffects.push_back(path);
        view.m_addWoodenPlanksEffect.push_back(AddWait(plank, 500));
    }
    return view;
}

// The planks part: the holder with the views for one to three planks, all hidden.
Engine::Ref<GameObject> AddPlanks(GameObject& parts) {
    GameObject& planks = Child("WoodenPlanks", parts);
    // The views are created in ascending order, WoodPlanks1 first. Raising MaxWoodNum adds views
    // here without further changes, as AddPlanksView derives the layout from the count.
    for (int count = 1; count <= RemoveCellWoodPlanksCommand::MaxWoodNum; ++count) AddPlanksView(planks, count);
    return planks;
}

// Builds one nest with its look, its show and hide effects and the reward that sends an egg along
// a path. Apart from the object's name, the two kinds differ in the view's flag and the colour of
// the egg, so a change made here reaches both.
Engine::Ref<GameObject> AddNestView(GameObject& parts, const char* name, bool brown) {
    GameObject& object = Child(name, parts);
    auto& view = object.AddComponent<ChickenNestView>();
    view.m_brown = brown;
    GameObject& straw = Child("Straw", object);
    straw.GetTransform().SetLocalPosition({0, 0, -0.05f});
    Look::WorldShape(straw, Look::Shapes::Hexagon(), Look::Palette::Straw, 1.7f);
    GameObject& eggLook = Child("EggLook", object);
    // At z -0.06 the egg lies just in front of the straw at -0.05, as seen from the board camera.
    eggLook.GetTransform().SetLocalPosition({0, 0.05f, -0.06f});
    Look::WorldShape(eggLook, Look::Shapes::Circle(), brown ? Look::Palette::NestBrown : Look::Palette::Nest, 0.8f);
    auto& show = object.AddComponent<ShowChickenNestViewCommand>();
    show.m_animation = object.AddComponent<Engine::SkeletonAnimation>();
    show.m_showEffect = AddWait(Child("Show", object), 300);
    view.m_show = show;
    view.m_hide = AddWait(Child("Hide", object), 300);
    GameObject& rewardObject = Child("Reward", object);
    auto& reward = rewardObject.AddComponent<ChickenNestRewardEffect>();
    reward.m_eggStartPoint = Child("EggStart", rewardObject).GetTransform();
    GameObject& egg = Child("Egg", rewardObject);
    auto& path = egg.AddComponent<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect>();
    path.m_fromTarget = Child("From", egg).GetTransform();
    path.m_toTarget = Child("To", egg).GetTransform();
    // This path is also the fly effect set below. It is one shared component, so new targets or
    // settings on it apply to both roles.
    reward.m_moveEffect = path;
    reward.m_introEffect = AddWait(Child("Intro", rewardObject), 200);
    reward.m_generateAdditionalEggEffect = AddWait(Child("AdditionalEgg", rewardObject), 200);
    reward.m_flyEffect = path;
    reward.m_outroEffect = AddWait(Child("Outro", rewardObject), 200);
    view.m_createReward = reward;
    return object;
}

// The chip colours of the break pieces, then the blocker keys of an empty cell.
std::vector<HammerBreakColorData> BreakColors(const ChipColorSettings* colors) {
    std::vector<HammerBreakColorData> list;
    // Without colour settings the list holds just the four blocker entries added below, and
    // building goes on.
    if (colors)
        for (const ChipColorData& entry : colors->ChipColors())
            list.emplace_back(ChipText::ToUtf8(entry.Id), Engine::Color32{entry.R, entry.G, entry.B, entry.A});
    // The same four colours appear again in AddPepperBombBreak, keyed by lock type instead of by
    // text; a changed blocker colour has to be changed in both places.
    list.emplace_back("w", Engine::Color32{150, 104, 60, 255});
    list.emplace_back("ch", Engine::Color32{232, 214, 170, 255});
    list.emplace_back("chb", Engine::Color32{160, 112, 70, 255});
    list.emplace_back("pb", Engine::Color32{214, 40, 30, 255});
    return list;
}

// The break effect of the hammer; the cell's copy gets the cell.
Engine::Ref<GameObject> AddHammerBreak(GameObject& parts, std::vector<HammerBreakColorData> colors) {
    GameObject& hammerObject = Child("HammerBreak", parts);
    auto& hammer = hammerObject.AddComponent<PlayHammerEffectCommand>();
    hammer.m_chipColorSettings = std::move(colors);
    hammer.m_hammerAnimContainer = Child("HammerAnimation", hammerObject).GetTransform();
    GameObject& hammerPieces = Child("Pieces", hammerObject);
    hammer.m_hummerBreaksParticleSystem = hammerPieces.AddComponent<Engine::ParticleSystem>();
    // Turned off so that the pieces don't burst out when a copy becomes active; they wait until
    // the effect plays them.
    hammer.m_hummerBreaksParticleSystem->main.playOnAwake = false;
    hammer.m_playHummerEffect = AddWait(hammerPieces, 600);
    return hammerObject;
}

// The break effect of a pepper rocket; the cell's copy gets the cell.
Engine::Ref<GameObject> AddPepperBombBreak(GameObject& parts, std::vector<HammerBreakColorData> colors) {
    GameObject& pepperObject = Child("PepperBombBreak", parts);
    auto& pepper = pepperObject.AddComponent<PlayPepperBombEffectCommand>();
    pepper.m_chipColorSettings = std::move(colors);
    // The hammer gets one colour list, while the rocket gets this second table as well, which
    // finds a blocker's colour by the cell's lock type.
    pepper.m_cellColorSettings = {{CellLockType::WoodPlanks, {150, 104, 60, 255}},
                                  {CellLockType::ChickenNest, {232, 214, 170, 255}},
                                  {CellLockType::ChickenNestBrown, {160, 112, 70, 255}},
                                  {CellLockType::PepperBombs, {214, 40, 30, 255}}};
    pepper.m_breaksParticleSystem = pepperObject.AddComponent<Engine::ParticleSystem>();
    pepper.m_breaksParticleSystem->main.playOnAwake = false;
    pepper.m_playPepperBombEffect = AddWait(pepperObject, 600);
    return pepperObject;
}

// The templates of the parts few cells use, under `parts` (kept inactive): the planks views
// for one to three planks, both nests, the two break effects, the five indicators and the
// pepper-bomb rockets (aimed at the cells of `field`).
std::shared_ptr<const CellPartTemplates> BuildPartTemplates(GameObject& parts, const ChipColorSettings* colors,
                                                            Engine::Ref<GameFieldView> field) {
    auto templates = std::make_shared<CellPartTemplates>();
    templates->woodenPlanks = AddPlanks(parts);
    templates->chickenNest = AddNestView(parts, "ChickenNest", false);
    templates->chickenNestBrown = AddNestView(parts, "ChickenNestBrown", true);
    // Built once and passed by value, so the hammer and the rocket each own a copy of the same
    // list.
    const std::vector<HammerBreakColorData> breakColors = BreakColors(colors);
    templates->hammerBreak = AddHammerBreak(parts, breakColors);
    templates->pepperBombBreak = AddPepperBombBreak(parts, breakColors);
    templates->coinIndicator = AddIndicator(parts, "Coin", ChipConstants::CoinChipId);
    templates->gemIndicator = AddIndicator(parts, "Gem", ChipConstants::GemChipId);
    templates->heartGemIndicator = AddIndicator(parts, "HeartGem", ChipConstants::HeartGemChipId);
    templates->starGemIndicator = AddIndicator(parts, "StarGem", ChipConstants::StarGemChipId);
    templates->sleepingTileIndicator = AddIndicator(parts, "SleepingTile", ChipConstants::SleepingChipId);
    templates->pepperBombRockets = PepperBombRockets::BuildTemplate(parts, std::move(field));
    return templates;
}

// The cell template: hexagon collider on the "Cell" layer, the stack, the commands, the
// pepper-bomb view and the highlight runner with its tree; the parts few cells use (planks,
// nests, break effects, indicators) come from shared templates on first use.
Engine::Ref<CellView> BuildCellTemplate(GameObject& parent, const ChipColorSettings* colors,
                                        Engine::Ref<Engine::Camera> interfaceCamera, Engine::Ref<Engine::Camera> boardCamera,
                                        Engine::Ref<GameFieldView> field) {
    GameObject& cellObject = Child("CellTemplate", parent, false);
    auto& cell = cellObject.AddComponent<CellView>();
    // The shared parts are created next to the cell template, not below it. Copying the cell
    // therefore leaves them out, and the cell view reaches them through m_partTemplates.
    cell.m_partTemplates = BuildPartTemplates(Child("CellParts", parent, false), colors, std::move(field));
    GameObject& stackObject = Child("Stack", cellObject);
    ChipsStackView& stack = ChipsStackView::AddTo(stackObject);
    GameObject& colliderObject = Child("Collider", cellObject);
    // Just this child is put on the cell layer; the stack, the content and the cell object itself
    // are not moved to it here.
    colliderObject.SetLayer(GameLayers::kCell);
    auto& prism = colliderObject.AddComponent<Engine::PrismCollider>();
    // The collider uses the full side size, while the hexagons of the content are drawn at 0.95 of
    // it. With a side of 1 the collider has radius 1 and the look 0.95, so a tap on the thin rim
    // outside the drawn cell still counts.
    prism.SetRegularPolygon(6, GameFieldConstants::CellSideSize, 0.0f);
    prism.SetDepth(0.2f);
    GameObject& content = Child("ContentParent", cellObject);
    auto& lock = cellObject.AddComponent<LockCellCommand>();
    lock.m_cellView = cell;
    auto& unlock = cellObject.AddComponent<UnlockCellCommand>();
    unlock.m_cellView = cell;
    auto& removePlanks = cellObject.AddComponent<RemoveCellWoodPlanksCommand>();
    removePlanks.m_cellView = cell;
    removePlanks.m_guiCamera = std::move(interfaceCamera);
    auto& preview = cellObject.AddComponent<ShowCellWoodPlanksPreviewCommand>();
    GameObject& bombsObject = Child("PepperBombs", cellObject);
    auto& bombs = bombsObject.AddComponent<PepperBombsView>();
    bombs.m_showEffect = AddWait(bombsObject, 300);
    // The lock command was created before the bombs view existed, so this reference is filled in
    // afterwards.
    lock.m_pepperBombsView = bombs;

    auto& hide = cellObject.AddComponent<HideCollectibleIndicatorsCommand>();
    auto& highlightTree = cellObject.AddComponent<CellHighlightBehaviorTree>();
    highlightTree.m_cellView = cell;
    auto& highlightRunner = cellObject.AddComponent<CellHighlightRunner>();
    highlightRunner.m_cellView = cell;
    highlightRunner.m_cellHighlightBehaviorTree = highlightTree;
    // The highlight, score, moves and tap runners each get a yield instruction of their own. Three
    // of these sit on the cell object, so a lookup by type could return the wrong one; the
    // references are set directly for that reason.
    highlightRunner.m_runInstruction = cellObject.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    // The cell view receives its parts once all of them exist. A new part that the view should
    // reach has to be assigned in this block too, since adding the component alone doesn't connect
    // it.
    cell.m_stackView = stack;
    cell.m_lockCellCommand = lock;
    cell.m_unlockCellCommand = unlock;
    cell.m_removeWoodPlanksCommand = removePlanks;
    cell.m_collider = prism;
    cell.m_cellContentParent = content.GetTransform();
    cell.m_showCellWoodPlanksPreviewCommand = preview;
    cell.m_pepperBombsView = bombs;
    cell.m_hideCollectibleIndicatorsCommand = hide;

    // The unlock trees: score and moves locks on their counters' change runners, the
    // rewarded-video lock on a tap of the collider. Their states come from the scene.
    auto& scoreTree = cellObject.AddComponent<TryToUnlockScoreCellBehaviorTree>();
    scoreTree.m_cellView = cell;
    auto& scoreRunner = cellObject.AddComponent<LevelScoreChangedRunner>();
    // The runner's field takes the general tree type, so the concrete tree is wrapped in a
    // reference to its base. The moves and tap runners below do the same.
    scoreRunner.m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&scoreTree);
    scoreRunner.m_runInstruction = cellObject.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    auto& movesTree = cellObject.AddComponent<TryToUnlockMovesCellBehaviorTree>();
    movesTree.m_cellView = cell;
    auto& movesRunner = cellObject.AddComponent<LevelMovesChangedRunner>();
    movesRunner.m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&movesTree);
    movesRunner.m_runInstruction = cellObject.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    // The video lock's tree and its tap runner sit on the collider object, beside the collider
    // that the taps must hit, whereas the score and moves trees sit on the cell object.
    auto& rvTree = colliderObject.AddComponent<UnlockRVCellBehaviorTree>();
    rvTree.m_cellView = cell;
    auto& tap = colliderObject.AddComponent<ColliderTapRunner>();
    tap.m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&rvTree);
    tap.m_collider = prism;
    // Taps are checked through the board camera, the one that draws the cells; the interface
    // camera renders just the interface layer.
    tap.m_camera = std::move(boardCamera);
    tap.m_runInstruction = colliderObject.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    return cell;
}

// A lock object of the content, hidden, whose plain and transparent models and label are made
// on first use from a template under `parts`.
GameObject& AddLock(GameObject& content, GameObject& parts, const std::string& prefix, const char* label, Engine::Color color,
                    const Engine::Ref<Engine::Camera>& camera) {
    // The models go into this separate parent under parts. The lock object in the content holds
    // nothing but a DeferredChildren pointing here, so a cell that is not locked doesn't pay for
    // the models, badge and text.
    GameObject& children = Child(prefix + "LockedParts", parts);
    AddHexagon(Child(prefix + "LockedCellModel", children, false), 0.95f * GameFieldConstants::CellSideSize, color);
    // The transparent model reuses the colour at half opacity. The parameter is a copy, so the
    // caller's colour stays as it was, but the order matters: the plain model must be made before
    // this line.
    color.a = 0.5f;
    AddHexagon(Child(prefix + "LockedCellModelTransparent", children, false), 0.95f * GameFieldConstants::CellSideSize, color);
    // The label is the name of the text object, and null means a lock without a value. The video
    // lock passes null and so gets neither badge nor text.
    if (label) {
        // The value on a dark badge, drawn by the board camera on a canvas of its own.
        GameObject& badge = Child(prefix + "Badge", children);
        // The badge sits at z -0.02 and the text at -0.03, so the value is drawn in front of its
        // badge, and both in front of the hexagon.
        badge.GetTransform().SetLocalPosition({0, 0, -0.02f});
        Look::WorldShape(badge, Look::Shapes::Circle(), Look::Palette::Badge, 0.9f);
        // The object is created with a RectTransform from the start. The cast to a reference
        // further down depends on it and would throw std::bad_cast with a plain transform.
        GameObject& text = GameObject::Create<Engine::RectTransform>(label, &children.GetTransform());
        text.GetTransform().SetLocalPosition({0, 0, -0.03f});
        auto& canvas = text.AddComponent<Engine::Canvas>();
        canvas.SetRenderMode(Engine::RenderMode::WorldSpace);
        canvas.SetWorldCamera(camera);
        dynamic_cast<Engine::RectTransform&>(text.GetTransform()).SetSizeDelta({1.2f, 0.8f});
        Look::Label(text, Look::BoardText::LockValue);
    }
    GameObject& lock = Child(prefix + "Locked", content, false);
    lock.AddComponent<DeferredChildren>().m_template = children;
    return lock;
}

// The default cell look: a grey hexagon, the highlight material, the lock objects (their
// models made on first use) and the unlock sequence that hides them.
Engine::Ref<GameObject> BuildContentTemplate(GameObject& parent, const Engine::Ref<Engine::Camera>& camera) {
    GameObject& content = Child("CellContentTemplate", parent, false);
    // As with the cell parts, the lock models live beside the content template, so a copy of the
    // content doesn't bring them along.
    GameObject& parts = Child("CellContentParts", parent, false);
    GameObject& model = Child("CellModel", content);
    // The positive z pushes the grey hexagon back, behind the locks and the marks in front of
    // them.
    model.GetTransform().SetLocalPosition({0, 0, 0.05f});
    AddHexagon(model, 0.95f * GameFieldConstants::CellSideSize, {0.32f, 0.34f, 0.38f, 1});
    // This object is created inactive and so is not drawn itself; it is there to carry the
    // material of a highlighted cell.
    GameObject& highlight = Child("HighlightMaterial", content, false);
    AddHexagon(highlight, 0.95f * GameFieldConstants::CellSideSize, {0.55f, 0.75f, 0.95f, 1});
    GameObject& score = AddLock(content, parts, "Score", "ScoreTarget", Look::Palette::LockScore, camera);
    GameObject& moves = AddLock(content, parts, "Moves", "MovesTarget", Look::Palette::LockMoves, camera);
    GameObject& rv = AddLock(content, parts, "RV", nullptr, Look::Palette::LockVideo, camera);
    // The video lock's mark: a play sign.
    GameObject& play = Child("RVPlay", *rv.GetComponent<DeferredChildren>()->m_template);
    play.GetTransform().SetLocalPosition({0.05f, 0, -0.02f});
    // Minus 90 degrees around z is a quarter turn clockwise, which takes a tip pointing up to the
    // right.
    play.GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0, 0, -90));
    Look::WorldShape(play, Look::Shapes::Triangle(), Look::Palette::Text, 0.6f);
    // The shake's loop is the animation's own; the stand-in is one long wait.
    AddWait(Child("RVLoopEffect", *rv.GetComponent<DeferredChildren>()->m_template), 60000);
    GameObject& unlock = Child("RemoveLockedSequence", content);
    auto& sequence = unlock.AddComponent<Effects::ParallelEffect>();
    // Switches off all three lock objects at once, whichever of them was shown, so the unlock
    // sequence needn't know the kind of lock. A further lock object has to be added to this list,
    // or it would stay visible after unlocking.
    for (GameObject* lock : {&score, &moves, &rv}) {
        auto& off = unlock.AddComponent<Effects::DeactivationEffect>();
        off.m_target = *lock;
        sequence.m_effects.push_back(off);
    }
    return content;
}

} // namespace

// Creates the whole hierarchy under one root and returns the references to it. The order follows
// the needs of later steps: the field view and both cameras come before the cell template that
// takes them, and the templates and the pool come before the installer. The colours may be null,
// in which case no chip templates are made. The activity property is handed to the chip templates
// alone.
GameFieldBoard GameFieldBoard::Build(std::shared_ptr<ChipColorSettings> colors, std::shared_ptr<ActivityNameProperty> activity) {
    // Registered before anything is built, as the cell template puts its collider on one of these
    // layers.
    GameLayers::Register();
    GameFieldBoard board;
    GameObject& root = GameObject::Create("GameFieldBoard");
    board.root = root;
    board.colorSettings = std::move(colors);

    GameObject& panel = Child("CellsPanel", root);
    board.cellsPanel = panel.GetTransform();
    GameObject& cells = Child("Cells", panel);
    board.cellsParent = cells.GetTransform();
    auto& view = cells.AddComponent<GameFieldView>();
    view.m_cellsParent = cells.GetTransform();
    board.fieldView = view;

    GameObject& banks = Child("Banks", root);
    // A first position below the middle of the board. SetBanksPositionCommand is given this same
    // transform further down in order to place the banks.
    banks.GetTransform().SetLocalPosition({0, -8, 0});
    board.banks = banks.GetTransform();

    GameObject& camera = Child("BoardCamera", root);
    // The camera stands on the negative side of z, which is why smaller z values in the templates
    // mean nearer to the viewer.
    camera.GetTransform().SetPosition({0, 0, -20});
    auto& boardCamera = camera.AddComponent<Engine::Camera>();
    boardCamera.SetOrthographic(true);
    boardCamera.SetOrthographicSize(10);
    boardCamera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
    boardCamera.SetBackgroundColor({0.08f, 0.09f, 0.12f, 1});
    // Shifting 1 by the layer's index gives its bit, and the inverted bit removes that layer from
    // the full mask. For index 5 the bit is 32, and the other bits stay set.
    boardCamera.SetCullingMask(Engine::LayerMask::kEverything & ~(1 << Engine::LayerMask::NameToLayer("UI"))); // all but the interface
    board.boardCamera = boardCamera;
    GameObject& ui = Child("InterfaceCamera", root);
    auto& interfaceCamera = ui.AddComponent<Engine::Camera>();
    interfaceCamera.SetOrthographic(true);
    // Clears depth but keeps the colours already drawn. Together with the depth of 1 below, which
    // makes this camera render after the board camera, the interface appears on top of the board's
    // picture.
    interfaceCamera.SetClearFlags(Engine::CameraClearFlags::Depth);
    interfaceCamera.SetDepth(1);
    interfaceCamera.SetCullingMask(1 << 5); // the interface's own layer only
    board.interfaceCamera = interfaceCamera;

    // Inactive, so whatever is created below it is neither drawn nor running until a copy is
    // placed elsewhere.
    GameObject& templates = Child("Templates", root, false);
    if (board.colorSettings) ChipTemplates::Build(templates.GetTransform(), *board.colorSettings, std::move(activity));
    // Takes the raw colour pointer, which may be null; the break effects then know the blocker
    // colours alone.
    board.cellTemplate =
        BuildCellTemplate(templates, board.colorSettings.get(), board.interfaceCamera, board.boardCamera, board.fieldView);
    board.cellContentTemplate = BuildContentTemplate(templates, board.boardCamera);

    GameObject& poolObject = Child("ChipsPool", root);
    // Idle chips are parented to this inactive object, so a chip that goes back to the pool
    // disappears without being switched off itself.
    GameObject& idle = Child("IdleChips", poolObject, false);
    auto& pool = poolObject.AddComponent<ChipsPool>();
    pool.m_parent = idle.GetTransform();
    pool.SetColorSettings(board.colorSettings);
    board.pool = pool;
    board.despawnParent = Child("DespawnParent", root).GetTransform();

    GameObject& commands = Child("GameFieldCommands", root);
    // Receives its scene reference here. The factory, the spawn command, the size calculator and
    // the level follow in Wire, so the command is not ready to run before that.
    auto& initialize = commands.AddComponent<InitializeGameFieldCommand>();
    initialize.m_cellsPanel = panel.GetTransform();
    board.initializeGameField = initialize;
    auto& banksPosition = commands.AddComponent<SetBanksPositionCommand>();
    banksPosition.m_cellsPanel = panel.GetTransform();
    banksPosition.m_banksTransform = banks.GetTransform();
    board.setBanksPosition = banksPosition;
    // Ties the two templates, the field view and the pool together in one component, which is why
    // it comes after all four.
    auto& installer = commands.AddComponent<GameFieldInstaller>();
    installer.m_cellTemplate = board.cellTemplate;
    installer.m_cellContentTemplate = board.cellContentTemplate;
    installer.m_gameFieldView = view;
    installer.m_chipsPool = pool;
    board.installer = installer;
    return board;
}

// Gives the objects from Build their level data and services. The cell template is configured
// itself, so cells have to be copied from it after this call to start with the level and the score
// table. It reads the references stored by Build and would fail on a board that was not built.
void GameFieldBoard::Wire(std::shared_ptr<const LevelConfiguration> level,
                          std::shared_ptr<const CellUnlockScoreTableConfiguration> scoreTable) {
    cellTemplate->m_levelConfiguration = level;
    cellTemplate->m_cellUnlockScoreTable = std::move(scoreTable);
    // One calculator is shared by the initialize and the banks command, so the cells and the banks
    // are laid out from the same instance.
    auto sizes = std::make_shared<CalculateGameBoardSize>();
    initializeGameField->m_cellsFactory = std::make_shared<CellsFactory>(cellTemplate, cellContentTemplate, nullptr);
    initializeGameField->m_spawnChipsCommand = std::make_shared<SpawnChipsCommand>(pool);
    initializeGameField->m_calculateGameBoardSize = sizes;
    // The last use of level, so it is moved here; the cell template took its copy above. Swapping
    // the two would leave the template with a null level.
    initializeGameField->m_gameLevelConfiguration = std::move(level);
    setBanksPosition->m_calculateGameBoardSize = sizes;
}

} // namespace Client::Runtime
