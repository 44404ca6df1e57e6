#pragma once

#include <memory>
#include <string>

#include "engine/Math/Color.h"
#include "engine/Math/Vector2.h"
#include "engine/Render/DrawList.h"
#include "engine/Render/Sprite.h"
#include "engine/Scenes/GameObject.h"

namespace Engine {
class Button;
class Image;
class LineRenderer;
class Slider;
class SpriteRenderer;
class TextLabel;
class TextRenderer;
} // namespace Engine

// The game's own look, since no art ships: one palette, one set of generated shapes and the
// text sizes every screen draws with. Interface pieces are laid out in canvas units of the
// reference frame (1080 × 1920); the canvas scaler fits them to any 9:16 frame, so a size
// that reads at 1080 × 1920 reads at 513 × 912 at 0.475 of it. Board pieces are in world units
// (a cell's side is 1).
namespace Client::Runtime::Look {

namespace Palette {
inline constexpr Engine::Color Background{0.08f, 0.09f, 0.12f, 1};
inline constexpr Engine::Color Tile{0.32f, 0.34f, 0.38f, 1};
inline constexpr Engine::Color TileHighlight{0.55f, 0.75f, 0.95f, 1};
inline constexpr Engine::Color ChipRim{0.0f, 0.0f, 0.0f, 0.35f}; // darkens a chip's colour into its side
inline constexpr Engine::Color Panel{0.15f, 0.17f, 0.23f, 0.96f};
inline constexpr Engine::Color PanelEdge{0.42f, 0.47f, 0.60f, 1};
inline constexpr Engine::Color Bar{0.10f, 0.11f, 0.15f, 1};
inline constexpr Engine::Color BarFill{0.36f, 0.78f, 0.38f, 1};
inline constexpr Engine::Color Button{0.24f, 0.62f, 0.32f, 1};
inline constexpr Engine::Color ButtonSecondary{0.55f, 0.36f, 0.80f, 1};
inline constexpr Engine::Color Text{0.96f, 0.96f, 0.98f, 1};
inline constexpr Engine::Color TextDim{0.70f, 0.73f, 0.80f, 1};
inline constexpr Engine::Color TextDark{0.10f, 0.10f, 0.12f, 1};
inline constexpr Engine::Color Accent{1.0f, 0.80f, 0.25f, 1};
inline constexpr Engine::Color LockScore{0.85f, 0.65f, 0.20f, 1};
inline constexpr Engine::Color LockMoves{0.30f, 0.60f, 0.85f, 1};
inline constexpr Engine::Color LockVideo{0.60f, 0.35f, 0.80f, 1};
inline constexpr Engine::Color Badge{0.10f, 0.10f, 0.14f, 0.85f};
inline constexpr Engine::Color Wood{0.59f, 0.41f, 0.24f, 1};
inline constexpr Engine::Color WoodDark{0.40f, 0.26f, 0.14f, 1};
inline constexpr Engine::Color Nest{0.91f, 0.84f, 0.67f, 1};
inline constexpr Engine::Color NestBrown{0.63f, 0.44f, 0.27f, 1};
inline constexpr Engine::Color Straw{0.72f, 0.58f, 0.30f, 1};
inline constexpr Engine::Color Bomb{0.84f, 0.16f, 0.12f, 1};
inline constexpr Engine::Color Coin{1.0f, 0.78f, 0.18f, 1};
inline constexpr Engine::Color CoinDark{0.80f, 0.55f, 0.08f, 1};
inline constexpr Engine::Color Gem{0.25f, 0.85f, 0.95f, 1};
inline constexpr Engine::Color StarGem{1.0f, 0.90f, 0.30f, 1};
inline constexpr Engine::Color HeartGem{0.95f, 0.30f, 0.50f, 1};
inline constexpr Engine::Color Sleeping{0.55f, 0.58f, 0.75f, 1};
inline constexpr Engine::Color Hammer{0.80f, 0.55f, 0.30f, 1};
inline constexpr Engine::Color Shuffle{0.40f, 0.70f, 0.95f, 1};
inline constexpr Engine::Color Hand{0.98f, 0.78f, 0.60f, 1};
inline constexpr Engine::Color Life{0.95f, 0.25f, 0.30f, 1};
inline constexpr Engine::Color Arrow{1.0f, 1.0f, 1.0f, 0.9f};
} // namespace Palette

// Text heights in canvas units of the reference frame.
namespace FontSize {
inline constexpr float Title = 96;
inline constexpr float Heading = 72;
inline constexpr float Body = 56;
inline constexpr float Counter = 52;
inline constexpr float Small = 40;
} // namespace FontSize

inline constexpr Engine::Vector2 ReferenceResolution{1080, 1920};

// Sorting orders of board pieces drawn over the cells and the chips.
namespace BoardOrder {
inline constexpr int Overlay = 10; // guides over the board: the tutorial's arrow
} // namespace BoardOrder

// Text heights on the board, in world units.
namespace BoardText {
inline constexpr float LockValue = 0.6f;
inline constexpr float StackCount = 0.42f;
} // namespace BoardText

// The icons of rewards, boosters and counted targets.
enum class Icon { Coin, Gem, StarGem, HeartGem, SleepingTile, Wood, Egg, EggBrown, Bomb, Score, Hammer, Shuffle, Hand, Life, Trophy, Piggy };

// The icon of a reward id ("coins", "powerup_hammer", "infinite_life", ...); Coin for an
// unknown id.
Icon IconOfReward(const std::string& rewardId);

// Shapes (texture-less sprites, shared): centred on their pivot, one unit across.
namespace Shapes {
std::shared_ptr<Engine::Sprite> Hexagon();    // a corner at +x: the board's tiles and chips
std::shared_ptr<Engine::Sprite> RoundedBox(); // panels, buttons, bars
std::shared_ptr<Engine::Sprite> Circle();
std::shared_ptr<Engine::Sprite> Diamond();
std::shared_ptr<Engine::Sprite> Star();
std::shared_ptr<Engine::Sprite> Heart();
std::shared_ptr<Engine::Sprite> Triangle();   // pointing up: arrow heads
std::shared_ptr<Engine::Sprite> Box();        // the plain square
} // namespace Shapes

// --- Interface pieces (objects with a rectangle transform) ---

// A screen-space overlay canvas scaled from the reference frame, drawn at `order`, its presses
// hit-tested.
Engine::GameObject& Canvas(const std::string& name, Engine::Transform* parent, int order);
// A rectangle object anchored at `anchor` of its parent (0..1), `position` from there, `size`
// in canvas units.
Engine::GameObject& Box(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor,
                        Engine::Vector2 position, Engine::Vector2 size, bool active = true);
// A rectangle object covering the fractions `min`..`max` of its parent.
Engine::GameObject& Stretched(const std::string& name, Engine::Transform& parent, Engine::Vector2 min, Engine::Vector2 max);
// Stretches an object's rectangle over its parent's.
void Fill(Engine::GameObject& object);
// Gives an object its shape image (raycast target off unless `hit`).
Engine::Image& Shape(Engine::GameObject& object, std::shared_ptr<Engine::Sprite> sprite, Engine::Color color,
                     bool hit = false);
// A rounded panel with its edge, over its own rectangle.
Engine::Image& Panel(Engine::GameObject& object, Engine::Color color = Palette::Panel);
// A label filling its object's rectangle (not a raycast target).
Engine::TextLabel& Label(Engine::GameObject& object, float fontSize = FontSize::Body, Engine::Color color = Palette::Text,
                         Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);
// A child label over the whole of `parent`.
Engine::TextLabel& LabelOver(Engine::GameObject& parent, const std::string& name, float fontSize = FontSize::Body,
                             Engine::Color color = Palette::Text,
                             Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);
// A button: the rounded shape as its hit target and its text in the child "Text".
Engine::Button& Button(Engine::GameObject& object, const std::string& text, Engine::Color color = Palette::Button,
                       float fontSize = FontSize::Body);
// An icon drawn inside its object's rectangle, from one to three shapes.
void IconShape(Engine::GameObject& object, Icon icon);
// A count badge: a dark circle at the top-right corner of `owner` with its number label.
Engine::TextLabel& CountBadge(Engine::GameObject& owner, const std::string& name = "Badge");
// A horizontal bar: a slider (not interactable) on the object over its background, its fill
// rectangle the child "FillArea/Fill"; the value runs from 0 to 1.
Engine::Slider& Bar(Engine::GameObject& object, Engine::Color fill = Palette::BarFill);

// --- Board pieces (world units) ---

// A flat shape renderer on `object`, `scale` units across, drawn at `order` in its layer.
Engine::SpriteRenderer& WorldShape(Engine::GameObject& object, std::shared_ptr<Engine::Sprite> sprite, Engine::Color color,
                                   float scale, int order = 0);
// A world-space polyline on `object`, `width` units wide, of one colour, drawn at `order`.
Engine::LineRenderer& WorldLine(Engine::GameObject& object, float width, Engine::Color color, int order = 0);
// A world text on `object`: a box of `size` units, line `height` units.
Engine::TextRenderer& WorldText(Engine::GameObject& object, float height, Engine::Vector2 size,
                                Engine::Color color = Palette::Text);

} // namespace Client::Runtime::Look
