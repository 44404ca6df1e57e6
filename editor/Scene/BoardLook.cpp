/*
 * Builds one board cell in code: its looks, marks, labels, collider and commands. The alternative
 * looks are all created up front, most of them inactive, and references to them are handed to the
 * commands and the cell view. Sizes derive largely from the game field's cell side, and a shared
 * set of sorting orders decides which layer lies on top.
 */
#include "editor/Scene/BoardLook.h"

#include "editor/Cell/PlaceEditorCellOnGameFieldCommand.h"
#include "editor/Cell/RemoveEditorCellOnGameFieldCommand.h"
#include "editor/Cell/SetEditorCellColorCommand.h"
#include "editor/Cell/ShowEditorCellPositionCommand.h"
#include "engine/Media/Collider.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/TextRenderer.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipColorSettings.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldConstants.h"
#include "game/Sources/Runtime/Activities/GameField/GameLayers.h"
#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"
#include "game/Sources/Runtime/System/Look/Look.h"

namespace Client::LevelEditor::BoardLook {

namespace Look = Runtime::Look;
using Engine::GameObject;

namespace {

// Sorting orders within the board.
constexpr int kRing = -1;
// The ring lies one order below the tile. It is 1.04 of a cell wide against the tile's 0.95, so
// only its rim shows around the tile.
constexpr int kTile = 0;
constexpr int kTileInner = 1;
constexpr int kChip = 2;
constexpr int kMark = 3;
constexpr int kText = 4;

// In a regular hexagon the side equals the distance from centre to corner, so this one length
// sizes both the shapes and the collider.
constexpr float kSide = Runtime::GameFieldConstants::CellSideSize;
// The look's shapes are one unit from corner to corner; a cell is two sides across.
constexpr float kAcross = 2.0f * kSide;

// The active state is set before the caller adds components, so a look meant to be hidden is
// already off when its renderer arrives.
GameObject& Child(const char* name, GameObject& parent, bool active = true) {
    GameObject& child = GameObject::Create(name, &parent.GetTransform());
    child.SetActive(active);
    return child;
}

// Scale and position are relative to the parent. Direct children of the cell therefore multiply by
// kAcross to follow the cell size, while a shape under an already scaled parent takes a plain
// fraction.
GameObject& Shape(const char* name, GameObject& parent, std::shared_ptr<Engine::Sprite> sprite, Engine::Color color,
                  float scale, int order, Engine::Vector3 at = {0, 0, 0}, bool active = true) {
    GameObject& object = Child(name, parent, active);
    Look::WorldShape(object, std::move(sprite), color, scale, order);
    object.GetTransform().SetLocalPosition(at);
    return object;
}

// Builds the letter-to-colour table for SetEditorCellColorCommand from the built-in chip settings,
// which are loaded again on each call.
std::vector<SetEditorCellColorCommand::EditorCellColorData> ChipColors() {
    std::vector<SetEditorCellColorCommand::EditorCellColorData> colors;
    // Kept in a local so that the settings outlive the loop over their colours.
    const Runtime::ChipColorSettings settings = Runtime::ChipColorSettings::LoadBuiltIn();
    for (const Runtime::ChipColorData& chip : settings.ChipColors()) {
        // One colour per chip letter: the special symbols show their own shapes.
        if (chip.Id > 0x7F || Runtime::ChipConstants::IsSpecial(chip.Id)) continue;
        // Only ids up to 0x7F get here, so the cast to char loses nothing: id 0x42 becomes the
        // text "B".
        colors.push_back({std::string(1, static_cast<char>(chip.Id)), chip.R, chip.G, chip.B, chip.A});
    }
    return colors;
}

} // namespace

// Children come first, then the commands that refer to them, then the links from the cell view to
// both. The returned view is a component of the new object under parent, so the reference is good
// only while that object lives.
EditorCellView& CellTemplate(Engine::Transform& parent) {
    GameObject& cellObject = GameObject::Create("EditorCell", &parent);
    auto& cell = cellObject.AddComponent<EditorCellView>();

    GameObject& empty = Child("EmptyLook", cellObject);
    Look::WorldShape(empty, Look::Shapes::Hexagon(), Look::Palette::PanelEdge, kAcross * 0.95f, kTile);
    // Its parent is already scaled, so it spans 0.88 * 0.95 = 0.836 of a cell and leaves a border
    // of the parent's colour around it.
    Shape("Inner", empty, Look::Shapes::Hexagon(), Look::Palette::Background, 0.88f, kTileInner);
    // Has the same size and sorting order as EmptyLook and starts hidden while that one is shown.
    // Only one of the two should be active at a time, as nothing here decides which would cover
    // the other.
    GameObject& placed =
        Shape("PlacedLook", cellObject, Look::Shapes::Hexagon(), Look::Palette::Tile, kAcross * 0.95f, kTile, {}, false);
    GameObject& ring = Shape("SelectedMark", cellObject, Look::Shapes::Hexagon(), Look::Palette::Accent, kAcross * 1.04f,
                             kRing, {}, false);

    // The six chip looks from here to SleepingTile share the centre and the order kChip, so they
    // are alternatives and start hidden. Color is a plain hexagon whose renderer is handed to
    // SetEditorCellColorCommand; the others have fixed colours.
    GameObject& color = Shape("Color", cellObject, Look::Shapes::Hexagon(), Look::Palette::Text, kAcross * 0.4f, kChip, {}, false);
    GameObject& coin = Shape("Coin", cellObject, Look::Shapes::Circle(), Look::Palette::Coin, kAcross * 0.4f, kChip, {}, false);
    GameObject& gem = Shape("Gem", cellObject, Look::Shapes::Diamond(), Look::Palette::Gem, kAcross * 0.4f, kChip, {}, false);
    GameObject& heart = Shape("HeartGem", cellObject, Look::Shapes::Heart(), Look::Palette::HeartGem, kAcross * 0.4f, kChip, {}, false);
    GameObject& star = Shape("StarGem", cellObject, Look::Shapes::Star(), Look::Palette::StarGem, kAcross * 0.4f, kChip, {}, false);
    GameObject& sleeping =
        Shape("SleepingTile", cellObject, Look::Shapes::Box(), Look::Palette::Sleeping, kAcross * 0.32f, kChip, {}, false);

    // The marks use two corners: wood and pepper bombs share the lower left, the two nests the
    // lower right. Two active marks in one corner would lie on top of each other, being equal in
    // size and order.
    GameObject& wood = Shape("WoodMark", cellObject, Look::Shapes::Box(), Look::Palette::Wood, 0.3f, kMark, {-0.55f, -0.45f, 0}, false);
    GameObject& nest = Shape("ChickenMark", cellObject, Look::Shapes::Circle(), Look::Palette::Nest, 0.3f, kMark, {0.55f, -0.45f, 0}, false);
    GameObject& brownNest = Shape("ChickenBrownMark", cellObject, Look::Shapes::Circle(), Look::Palette::NestBrown, 0.3f,
                                  kMark, {0.55f, -0.45f, 0}, false);
    GameObject& bombs = Shape("PepperBombsMark", cellObject, Look::Shapes::Circle(), Look::Palette::Bomb, 0.3f, kMark,
                              {-0.55f, -0.45f, 0}, false);

    // The position label starts active above the centre, while the lock label starts hidden below
    // it. Both use kText, the highest order, so chips and marks do not cover them.
    GameObject& position = Child("PositionText", cellObject);
    position.GetTransform().SetLocalPosition({0, 0.6f, 0});
    auto& positionLabel = Look::WorldText(position, 0.4f, {1.5f, 0.45f}, Look::Palette::TextDim);
    positionLabel.SetSortingOrder(kText);
    GameObject& lock = Child("LockText", cellObject, false);
    lock.GetTransform().SetLocalPosition({0, -0.55f, 0});
    auto& lockLabel = Look::WorldText(lock, 0.45f, {1.5f, 0.5f}, Look::Palette::Accent);
    lockLabel.SetSortingOrder(kText);

    // A separate child lets the cell layer apply to the collider alone, without changing the layer
    // of the looks. It is left unscaled, so kSide is its real size in the cell's space.
    GameObject& collider = Child("Collider", cellObject);
    collider.SetLayer(Runtime::GameLayers::kCell);
    auto& prism = collider.AddComponent<Engine::PrismCollider>();
    // The radius is the full cell side, while the tile is drawn at 0.95 of that. The narrow gaps
    // between drawn tiles thus still belong to a cell when the pointer hits them.
    prism.SetRegularPolygon(6, kSide, 0.0f);
    prism.SetDepth(0.2f);

    auto& place = cellObject.AddComponent<PlaceEditorCellOnGameFieldCommand>();
    // Place and remove must be given the same pair of looks, or one command would act on objects
    // that the other does not know.
    place.m_placedLook = placed;
    place.m_emptyLook = empty;
    auto& remove = cellObject.AddComponent<RemoveEditorCellOnGameFieldCommand>();
    remove.m_colorObject = color;
    remove.m_placedLook = placed;
    remove.m_emptyLook = empty;
    auto& showPosition = cellObject.AddComponent<ShowEditorCellPositionCommand>();
    showPosition.m_positionText = position;
    auto& setColor = cellObject.AddComponent<SetEditorCellColorCommand>();
    // Takes the renderer and not the object, so it has to come after Shape has set up the sprite
    // on Color.
    setColor.m_colorRenderer = color.GetComponent<Engine::SpriteRenderer>();
    setColor.m_coin = coin;
    setColor.m_gem = gem;
    setColor.m_heartGem = heart;
    setColor.m_starGem = star;
    setColor.m_sleepingTile = sleeping;
    setColor.m_colors = ChipColors();

    // The view is linked last, once its labels, marks and commands exist. A new mark needs both a
    // child created above and its field set here; without the second step the view has no
    // reference to it.
    cell.m_positionLabel = positionLabel;
    cell.m_lockLabel = lockLabel;
    cell.m_selectedMark = ring;
    cell.m_woodMark = wood;
    cell.m_chickenMark = nest;
    cell.m_chickenBrownMark = brownNest;
    cell.m_pepperBombsMark = bombs;
    cell.m_placeCommand = place;
    cell.m_removeCommand = remove;
    cell.m_showPositionCommand = showPosition;
    cell.m_setColorCommand = setColor;
    return cell;
}

} // namespace Client::LevelEditor::BoardLook
