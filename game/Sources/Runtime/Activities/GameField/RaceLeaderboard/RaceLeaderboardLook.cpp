/*
 * Assembles the race standings as game objects: a hidden panel with a countdown and a row of racer
 * cards, plus a separate object carrying the behaviour tree that fills and reveals them. Build
 * makes the panel and the tree's object, then calls Card once per row. Card lays out one card,
 * puts its commands on it and returns the view that ties them together. No racer is shown here:
 * names, levels, avatars and first-place marks wait for the tree's run.
 */
#include "game/Sources/Runtime/Activities/GameField/RaceLeaderboard/RaceLeaderboardLook.h"

#include <string>

#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shared/SharedViewsLook.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/effects/Wait/WaitEffect.h"

namespace Client::Runtime::RaceLeaderboardLook {

namespace {

constexpr Engine::Vector2 Size{1060, 370};
constexpr Engine::Vector2 CardSize{200, 250};
constexpr float CardGap = 12.0f;
constexpr float NameFontSize = 34.0f;

// The effect sits on a child object of the owner, and the returned reference points to that
// component. The duration is in milliseconds.
Effects::EffectRef Wait(Engine::GameObject& owner, const std::string& name, float milliseconds) {
    Engine::GameObject& object = Engine::GameObject::Create(name, &owner.GetTransform());
    return Effects::EffectRef(&object.AddComponent<Effects::WaitEffect>().SetDuration(milliseconds));
}

// One card, `index` from the left, its commands and view on the card.
RacerLeaderboardView& Card(Engine::GameObject& cards, int index) {
    const float step = CardSize.x + CardGap;
    // Centres the row around x = 0: with five rows the middle index is 2 and the step 212, so the
    // cards stand at -424, -212, 0, 212 and 424. Together they span 1048 of the panel's 1060
    // units.
    const float x = (static_cast<float>(index) - (Rows - 1) / 2.0f) * step;
    Engine::GameObject& card = Look::Box("Racer" + std::to_string(index), cards.GetTransform(), {0.5f, 0.5f}, {x, 0}, CardSize);
    Engine::GameObject& frame = Look::Box("FirstPlaceFrame", card.GetTransform(), {0.5f, 0.5f}, {0, 0}, CardSize, false);
    Look::Shape(frame, Look::Shapes::RoundedBox(), Look::Palette::Accent);
    // Sixteen units smaller than the card both ways, which leaves the frame an 8-unit rim once the
    // first-place command switches it on.
    Look::Panel(Look::Box("Back", card.GetTransform(), {0.5f, 0.5f}, {0, 0}, {CardSize.x - 16, CardSize.y - 16}),
                Look::Palette::Bar);

    Engine::GameObject& avatarBack = Look::Box("AvatarBack", card.GetTransform(), {0.5f, 1}, {0, -66}, {104, 104});
    Look::Shape(avatarBack, Look::Shapes::Circle(), Look::Palette::Tile);
    Engine::Image& avatar = Look::Shape(Look::Box("Avatar", avatarBack.GetTransform(), {0.5f, 0.5f}, {0, 0}, {88, 88}), nullptr,
                                        Look::Palette::Text);
    Engine::GameObject& star = Look::Box("FirstPlaceIndicator", card.GetTransform(), {1, 1}, {-34, -34}, {56, 56}, false);
    Look::Shape(star, Look::Shapes::Star(), Look::Palette::Accent);
    Engine::TextLabel& name = Look::Label(Look::Box("Name", card.GetTransform(), {0.5f, 1}, {0, -148}, {CardSize.x - 20, 46}), NameFontSize);
    Engine::TextLabel& level =
        Look::Label(Look::Box("Level", card.GetTransform(), {0.5f, 1}, {0, -208}, {CardSize.x - 20, 62}), Look::FontSize::Counter,
                    Look::Palette::Accent);

    auto& setAvatar = card.AddComponent<SetRacerLeaderboardAvatarCommand>();
    setAvatar.m_image = Engine::Ref<Engine::Image>(&avatar);
    auto& setFirst = card.AddComponent<SetRacerLeaderboardFirstCommand>();
    setFirst.m_firstPlaceIndicator = Engine::Ref<Engine::GameObject>(&star);
    setFirst.m_firstPlaceFrame = Engine::Ref<Engine::GameObject>(&frame);
    auto& setLevel = card.AddComponent<SetRacerLeaderboardLevelCommand>();
    setLevel.m_text = Engine::Ref<Engine::TextLabel>(&level);
    auto& setName = card.AddComponent<SetRacerLeaderboardNameCommand>();
    setName.m_text = Engine::Ref<Engine::TextLabel>(&name);
    auto& view = card.AddComponent<RacerLeaderboardView>();
    view.m_setAvatar = Engine::Ref<SetRacerLeaderboardAvatarCommand>(&setAvatar);
    view.m_setFirst = Engine::Ref<SetRacerLeaderboardFirstCommand>(&setFirst);
    view.m_setLevel = Engine::Ref<SetRacerLeaderboardLevelCommand>(&setLevel);
    view.m_setName = Engine::Ref<SetRacerLeaderboardNameCommand>(&setName);
    view.m_levelIncreasedEffect = Wait(card, "LevelIncreasedEffect", LevelIncreasedMs);
    return view;
}

} // namespace

ShowRaceLeaderboardBehaviorTree& Build(Engine::GameObject& popup) {
    Engine::GameObject& root = Look::Box("RaceLeaderboard", popup.GetTransform(), {0.5f, 0}, {0, Size.y / 2 + 6}, Size, false);
    Look::Panel(root);
    TimerView& timer = SharedViewsLook::Timer(root, {0.5f, 1}, {0, -56});
    Engine::GameObject& cards = Look::Box("Racers", root.GetTransform(), {0.5f, 0}, {0, CardSize.y / 2 + 10}, {Size.x, CardSize.y});

    // The tree's object is a sibling of the panel, not its child, because the panel starts
    // inactive and the tree's own run switches it on.
    Engine::GameObject& host = Engine::GameObject::Create("ShowRaceLeaderboard", &popup.GetTransform());
    auto& tree = host.AddComponent<ShowRaceLeaderboardBehaviorTree>();
    host.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    // The tree copies names, levels and the end time when it is built, so a cached one would show
    // the standings of an earlier run.
    tree.m_disableCache = true;
    tree.m_leaderboardView = Engine::Ref<Engine::GameObject>(&root);
    tree.m_timerView = Engine::Ref<TimerView>(&timer);
    // The left-to-right order matters: the tree hands out the views in this order and marks the
    // last one as first place.
    for (int index = 0; index < Rows; ++index) tree.m_racerViews.emplace_back(&Card(cards, index));
    tree.m_showEffect = Wait(host, "ShowEffect", ShowMs);
    tree.m_avatarsCollection = AvatarsCollection::BuiltIn();
    return tree;
}

} // namespace Client::Runtime::RaceLeaderboardLook
