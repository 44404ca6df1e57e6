/*
 * Builds the overlay's object tree in code and stores its labels, images and holders in the view.
 * The parts start hidden, and LevelDebugInfo's setters switch them on later. Those setters reach
 * some parts through a label's parent, so the nesting made here matters as much as the fields. A
 * separate child object carries the update tree, which gets the view and two label templates.
 */
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/LevelDebugInfoViewBuilder.h"

#include <string>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/DebugInfoRunnersHandOver.h"
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/UpdateInvisibleHandDebugInfoTree.h"
#include "game/Sources/Runtime/System/Look/Look.h"

namespace Client::Cheats {
namespace {

using Engine::GameObject;
using Engine::Vector2;
namespace Look = Runtime::Look;

// Above the level's interface (10), below its boosters (20) and popups (30).
constexpr int OverlayOrder = 15;
constexpr float RowFont = 34;
constexpr float CellFont = 30;
constexpr Engine::Color Caption = Look::Palette::TextDim;
constexpr Engine::Color Value = Look::Palette::Accent;
// The left column, under the level's buttons and beside the board; the right one under the
// coins counter.
constexpr float ColumnWidth = 280;
// With a width of 280 the column spans 10 to 290 from the canvas edge; the right column uses the
// negated value.
constexpr float ColumnCentre = 150;
constexpr float RowHeight = 90;
// Rows go down by RowHeight from here: index 0 is at -500, index 2 at -680.
constexpr float FirstRowY = -500;

// A hidden row of the left column: its caption over its value label (the object `name` +
// "Text").
Engine::TextLabel& Row(GameObject& canvas, const std::string& name, const std::string& caption, int index) {
    GameObject& row = Look::Box(name, canvas.GetTransform(), {0, 1}, {ColumnCentre, FirstRowY - RowHeight * static_cast<float>(index)},
                                {ColumnWidth, RowHeight}, false);
    // Caption and value each take half of the row, 45 high, with centres 22.5 in from the top and
    // the bottom edge.
    GameObject& captionObject = Look::Box("Caption", row.GetTransform(), {0.5f, 1}, {0, -RowHeight / 4}, {ColumnWidth, RowHeight / 2});
    Look::Label(captionObject, RowFont, Caption, Engine::TextAnchor::MiddleLeft).SetText(caption);
    // Must stay a direct child of the row: LevelDebugInfo hides the row through this label's
    // parent.
    GameObject& valueObject = Look::Box(name + "Text", row.GetTransform(), {0.5f, 0}, {0, RowHeight / 4}, {ColumnWidth, RowHeight / 2});
    return Look::Label(valueObject, RowFont, Value, Engine::TextAnchor::MiddleLeft);
}

// A hidden text block.
Engine::TextLabel& Block(GameObject& canvas, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                         Engine::TextAnchor alignment) {
    // The label sits on the hidden object itself, so a block is switched through its own object
    // and not through its parent, which is the canvas.
    GameObject& object = Look::Box(name, canvas.GetTransform(), anchor, position, size, false);
    return Look::Label(object, RowFont, Look::Palette::Text, alignment);
}

// An inactive holder with its label in the child `label`, the template of one per-cell label.
GameObject& CellLabelTemplate(GameObject& parent, const std::string& name, const std::string& label, Engine::Color color) {
    // The holder is inactive, so the template itself is not drawn over the board.
    GameObject& holder = Look::Box(name, parent.GetTransform(), {0.5f, 0.5f}, {0, 0}, {140, 110}, false);
    Look::LabelOver(holder, label, CellFont, color).SetFontStyle(Engine::FontStyle::Bold);
    return holder;
}

} // namespace

Engine::Ref<LevelDebugInfoView> BuildLevelDebugInfoView(Engine::SceneBuildContext&) {
    GameObject& canvas = Look::Canvas("LevelDebugInfo", nullptr, OverlayOrder);
    auto& view = canvas.AddComponent<LevelDebugInfoView>();

    view.m_currentBrcText = Row(canvas, "BRC", "BRC:", 0);
    view.m_lastHandText = Row(canvas, "LastHand", "Last hand:", 1);
    view.m_nextHandText = Row(canvas, "NextHand", "Next hand:", 2);

    // Takes the place of a fourth row, at -770, but holds images instead of a value label.
    GameObject& kinds = Look::Box("StacksTypes", canvas.GetTransform(), {0, 1}, {ColumnCentre, FirstRowY - RowHeight * 3},
                                  {ColumnWidth, RowHeight}, false);
    Look::Label(Look::Box("Caption", kinds.GetTransform(), {0.5f, 1}, {0, -RowHeight / 4}, {ColumnWidth, RowHeight / 2}), RowFont,
                Caption, Engine::TextAnchor::MiddleLeft)
        .SetText("Stacks:");
    // One swatch per hand slot, added in slot order, so the index in m_stackInfoColors is the
    // slot.
    for (int slot = 0; slot < 3; ++slot) {
        // The centres lie 56 apart at 22, 78 and 134, which leaves 16 between swatches 40 wide.
        // Each is a direct child of the row, which is how SetShowStacksTypes finds the row from
        // the first swatch.
        GameObject& swatch = Look::Box("Stack" + std::to_string(slot), kinds.GetTransform(), {0, 0},
                                       {22.0f + 56.0f * static_cast<float>(slot), RowHeight / 4}, {40, 40});
        view.m_stackInfoColors.push_back(Look::Shape(swatch, Look::Shapes::Box(), Look::Palette::TextDim));
    }

    // Stretched over the whole canvas.
    GameObject& tiles = Look::Stretched("TilesFitness", canvas.GetTransform(), {0, 0}, {1, 1});
    // Hiding the holder hides everything under it, so SetShowTilesFitness needs no loop over
    // single labels.
    tiles.SetActive(false);
    view.m_tileFitnessParent = tiles;
    GameObject& stacks = Look::Stretched("StacksInfo", canvas.GetTransform(), {0, 0}, {1, 1});
    stacks.SetActive(false);
    view.m_stacksInfoParent = stacks;

    view.m_colorsFitnessText = Block(canvas, "ColorsFitness", {1, 1}, {-ColumnCentre, -620}, {ColumnWidth, 300}, Engine::TextAnchor::UpperLeft);
    // Placed below the four rows: -500 - 360 - 110 gives a centre of -970, and with a height of
    // 180 the block reaches from -880 to -1060.
    view.m_movesInfoText = Block(canvas, "MovesInfo", {0, 1}, {ColumnCentre, FirstRowY - RowHeight * 4 - 110}, {ColumnWidth, 180},
                                 Engine::TextAnchor::UpperLeft);
    // Between the hand and the boosters.
    view.m_levelInfo = Block(canvas, "LevelInfo", {0.5f, 0}, {0, 330}, {1040, 50}, Engine::TextAnchor::MiddleCenter);

    // A child of the canvas and not of a part, so hiding parts does not deactivate the object that
    // carries the tree.
    GameObject& update = GameObject::Create("UpdateInvisibleHandDebugInfo", &canvas.GetTransform());
    auto& tree = update.AddComponent<UpdateInvisibleHandDebugInfoTree>();
    tree.m_debugInfoView = view;
    // This template is the label inside the holder, while the stack template below is the holder
    // object itself. Each is created under the holder that its setting shows or hides.
    tree.m_tileFitnessTextTemplate = CellLabelTemplate(tiles, "TileFitnessTemplate", "TileFitness", Look::Palette::Accent)
                                         .GetComponentInChildren<Engine::TextLabel>(true);
    tree.m_stackChipsTextTemplate = CellLabelTemplate(stacks, "StackChipsTemplate", "StackChips", Look::Palette::Text);
    // Comes after the tree's view and templates are set, so the component receives a tree that is
    // already filled in.
    update.AddComponent<DebugInfoRunnersHandOver>().m_tree = tree;
    return view;
}

} // namespace Client::Cheats
