/*
 * Dresses the streak motion scene in visible shapes and adds a canvas with a progress strip, a
 * milestone overlay and a claim button, so a test can compare drawn frames with the model. The
 * constructor builds and wires everything once, leaving the overlay and the dragging switched off.
 * Open then installs a streak, lays out the path, runs the strip's tree and turns dragging on, so
 * it comes before any check. SettledDifferences reads the same views and the streak record and
 * reports where the picture departs from them.
 */
#pragma once

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ui/EventSystem.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakScrollingBehavior.h"
#include "game/Sources/Runtime/Activities/Streak/Strip/ShowProgressLabelBehaviorTree.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/UI/TreeButtons.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/game/Sources/Runtime/Activities/Streak/StreakRewardScene.h"

namespace Client::Runtime::Testing {

// The streak path drawn as a player sees it: points, milestones and their tooltip as world
// shapes under the path camera, the figure by its avatar, and on an overlay canvas the progress
// strip and the milestone overlay with its claim button. The renderer is the test's.
struct StreakDrawnScene : StreakMotionScene {
    std::shared_ptr<StreakRecordingInteractions> interactions = std::make_shared<StreakRecordingInteractions>();
    std::shared_ptr<SoftCurrencyCounterViewStateContainer> counters = std::make_shared<SoftCurrencyCounterViewStateContainer>();
    Engine::Ref<StreakScrollingBehavior> scrolling;
    Engine::Ref<ShowProgressLabelBehaviorTree> stripTree;
    Engine::Ref<ShowStreakRewardBehaviorTree> show;
    Engine::Ref<Engine::GameObject> overlay;
    Engine::Ref<BehaviorTree::Engine::BehaviorTreeYieldInstruction> runs;

    // The base scene's templates, first point and figure get their sprites and colours here, ahead
    // of the layout that Open performs.
    StreakDrawnScene() {
        const auto circle = Look::Shapes::Circle();
        smallTemplate->m_spriteRenderer->SetSprite(circle);
        smallTemplate->m_spriteRenderer->SetColor(Look::Palette::TextDim);
        bigTemplate->m_spriteRenderer->SetSprite(Look::Shapes::Hexagon());
        bigTemplate->m_spriteRenderer->SetColor(Look::Palette::Wood);
        // The big template needs a direct child called Tooltip, because Named looks one level deep
        // and gives null when there is no match.
        Look::WorldShape(*Named(bigTemplate->GetGameObject(), "Tooltip"), Look::Shapes::RoundedBox(), Look::Palette::Panel, 1.5f, 5);
        firstPoint->m_spriteRenderer->SetSprite(circle);
        firstPoint->m_spriteRenderer->SetColor(Look::Palette::Accent);
        player->m_avatar->SetSortingOrder(10);
        player->m_avatar->SetColor(Look::Palette::ButtonSecondary);

        Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
        Engine::GameObject& canvas = Look::Canvas("StreakCanvas", nullptr, 10);
        // The runner sits on the canvas, not on the overlay, so it stays active while the overlay
        // is hidden.
        runs = canvas.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
        BuildStrip(canvas);
        BuildOverlay(canvas);

        Engine::GameObject& drag = Engine::GameObject::Create("Scrolling");
        // Switched off before the component is added, so the behaviour is inactive while its
        // camera and points are being assigned. Open switches it on once the path is laid out.
        drag.SetActive(false);
        scrolling = drag.AddComponent<StreakScrollingBehavior>();
        scrolling->m_cameraContainer = cameraContainer->GetTransform();
        scrolling->m_cameraMain = camera;
        scrolling->m_streakPoints = pointsParent->GetTransform();
    }

    void BuildStrip(Engine::GameObject& canvas) {
        // The strip of the scene moves onto this one: its items on the canvas, lit over dim.
        Engine::GameObject& object = Look::Box("StripView", canvas.GetTransform(), {0.5f, 0.1f}, {0, 0}, {1000, 220});
        auto& view = object.AddComponent<StreakProgressLabelView>();
        for (int k = 0; k < 5; ++k) {
            // Steps are 130 apart and 70 wide, at x = -380, -250, -120, 10 and 140, which leaves
            // the right end of the strip to the reward image.
            Engine::GameObject& item = Look::Box("Step" + std::to_string(k), object.GetTransform(), {0.5f, 0.5f},
                                                 {-380.0f + 130.0f * static_cast<float>(k), 45}, {70, 70});
            // Created before the lit circle, so the lit one is the later sibling and covers it
            // when on.
            Engine::GameObject& dim = Look::Box("Inactive", item.GetTransform(), {0.5f, 0.5f}, {0, 0}, {56, 56});
            Look::Shape(dim, Look::Shapes::Circle(), Look::Palette::TextDim);
            Engine::GameObject& lit = Look::Box("Active", item.GetTransform(), {0.5f, 0.5f}, {0, 0}, {56, 56}, false);
            Look::Shape(lit, Look::Shapes::Circle(), Look::Palette::Accent);
            auto& step = item.AddComponent<StreakProgressLabelItem>();
            step.m_active = lit;
            step.m_inactive = dim;
            view.m_streakProgressLabelItems.push_back(step);
        }
        view.m_text = Look::Label(Look::Box("Text", object.GetTransform(), {0.5f, 0.5f}, {0, -60}, {1000, 70}), Look::FontSize::Small);
        view.m_reward = Look::Shape(Look::Box("Reward", object.GetTransform(), {1, 0.5f}, {-120, 45}, {100, 100}),
                                    Look::Shapes::RoundedBox(), Look::Palette::Wood);
        // The list is copied, so this must follow the loop that fills it. Both lists refer to the
        // same step objects, while the text and the reward belong to the new view alone.
        strip->m_streakProgressLabelItems = view.m_streakProgressLabelItems; // the jumps light this strip
        stripTree = object.AddComponent<ShowProgressLabelBehaviorTree>();
        stripTree->m_disableCache = true;
        stripTree->m_playerProfile = profile;
        stripTree->m_streaksConfigurationProvider = provider;
        stripTree->m_streakProgressLabelView = view;
    }

    void BuildOverlay(Engine::GameObject& canvas) {
        Engine::GameObject& root = Look::Stretched("RewardOverlay", canvas.GetTransform(), {0, 0}, {1, 1});
        // The overlay starts hidden, and its chests and claim button, being children, are hidden
        // with it.
        root.SetActive(false);
        overlay = root;
        std::vector<Engine::Ref<Engine::GameObject>> chests;
        std::vector<Engine::Ref<Effects::Effect<>>> opens;
        // The three chests lie on the same spot. Chest k and its opening effect are pushed in the
        // same turn, so one index fits both lists.
        for (int k = 0; k < 3; ++k) {
            Engine::GameObject& chest = Look::Box("Chest" + std::to_string(k), root.GetTransform(), {0.5f, 0.82f}, {0, 0}, {220, 180});
            Look::Shape(chest, Look::Shapes::RoundedBox(), k == 2 ? Look::Palette::Accent : Look::Palette::Wood);
            chests.emplace_back(chest);
            auto& open = chest.AddComponent<StreakTraceEffect>();
            // The three effects carry the same name and share the scene's trace, so the name does
            // not tell which chest opened.
            open.name = "open";
            open.trace = trace;
            opens.emplace_back(&open);
        }
        Engine::GameObject& rewards = Look::Box("Rewards", root.GetTransform(), {0.5f, 0.7f}, {0, 0}, {500, 140});
        Engine::GameObject& start = Look::Box("FlyStart", root.GetTransform(), {0.5f, 0.82f}, {0, 0}, {10, 10});
        // The item view given to the tree hangs under the overlay's root rather than under
        // Rewards, so the check that walks the children of Rewards does not come across it.
        Engine::GameObject& itemObject = Look::Box("RewardItem", root.GetTransform(), {0.5f, 0.5f}, {0, 0}, {500, 140}, false);
        auto& item = itemObject.AddComponent<StreakRewardItemView>();
        item.m_icon = Look::Shape(Look::Box("Icon", itemObject.GetTransform(), {0.5f, 0.5f}, {-110, 0}, {110, 110}), nullptr, Engine::Color::white);
        item.m_amount = Look::Label(Look::Box("Amount", itemObject.GetTransform(), {0.5f, 0.5f}, {70, 0}, {260, 110}), Look::FontSize::Heading);
        item.m_rewardParent = Look::Box("Holder", itemObject.GetTransform(), {0.5f, 0.5f}, {0, 0}, {10, 10});

        // The trees live beside the overlay instead of inside it. As children of the overlay they
        // would be inactive whenever it is hidden, including when it is about to be shown.
        Engine::GameObject& trees = Engine::GameObject::Create("RewardTrees", &canvas.GetTransform());
        auto& counter = trees.AddComponent<SoftCurrencyCounterViewState>();
        counters->AddView("StreakPopup", counter);
        show = trees.AddComponent<ShowStreakRewardBehaviorTree>();
        show->m_disableCache = true;
        show->m_rewardOverlay = overlay;
        show->m_rewardsParent = rewards.GetTransform();
        show->m_chestObjects = chests;
        show->m_chestOpenEffects = opens;
        show->m_streakRewardItemView = item;
        show->m_rewardsIcons = icons;
        show->m_rewardsFlyStart = start.GetTransform();
        show->m_streaksConfigurationProvider = provider;
        show->m_playerProfile = profile;
        show->m_streakService = service;
        show->m_softCurrencyCounterViewState = counters;
        show->m_playOneShotEffect = sounds;
        auto& claim = trees.AddComponent<ClaimStreakRewardBehaviorTree>();
        claim.m_sendScreenInteractionAnalyticsEventCommand = interactions;
        // Showing and claiming are given the same overlay object, so both trees act on one state.
        claim.m_rewardOverlay = overlay;
        Engine::GameObject& button = Look::Box("ClaimButton", root.GetTransform(), {0.5f, 0.22f}, {0, 0}, {360, 110});
        // A click on the button runs the claim tree with the trees' object as its host, which does
        // not go inactive when the overlay closes.
        TreeButtons::RunOnClick(Look::Button(button, "Claim"), claim, trees);
    }

    // Milestones 3, 6 and 10 (6 pays 60 coins), `wins` won, `shown` shown last; laid out,
    // the figure placed, the strip drawn for `shown`, dragging on.
    void Open(int wins, int shown, const std::vector<int>& claimed) {
        // The stretches are 3, 3 and 4 steps long, so each fits the strip's five items.
        Running(std::vector<std::pair<int, RewardsMap>>{{3, RewardsMap{{"coins", 30}}}, {6, RewardsMap{{"coins", 60}}},
                                                        {10, RewardsMap{{"coins", 100}}}},
                wins, shown);
        // Claims are entered before layout and drawing, since the strip's stretch depends on them.
        // With 3 shown and claimed, the strip covers 3..6 with nothing lit; with 3 unclaimed, it
        // covers 0..3 fully lit.
        for (int target : claimed) Record().SetStreakRewardClaimed(target);
        LayOut();
        // The strip is drawn for the progress shown, not for the wins: Open(6, 4, {3}) lights one
        // of three steps although six levels are won.
        runs->Run(stripTree->Execute(shown));
        scrolling->GetGameObject().SetActive(true);
    }
    // Returns the first direct child with that name, or null; deeper descendants are not searched.
    static Engine::GameObject* Named(Engine::GameObject& parent, const std::string& name) {
        for (int k = 0; k < parent.GetTransform().ChildCount(); ++k) {
            Engine::GameObject& child = parent.GetTransform().GetChild(k).GetGameObject();
            if (child.Name() == name) return &child;
        }
        return nullptr;
    }
    // Projects through the path camera and drops the depth, leaving a point to compare with drawn
    // areas.
    Engine::Vector2 ScreenOf(Engine::Vector3 world) const {
        const Engine::Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    // The settled frame against the model: the figure drawn on the point of the progress shown,
    // each strip step drawn lit exactly when the model lit it, the strip's text and the open
    // overlay's amounts drawn as the views hold them.
    template <typename Eye>
    std::string SettledDifferences(const Eye& eye) const {
        // An empty result means that frame and model agree; otherwise each fault is on a line of
        // its own, so a test can print them all at once. The eye must offer DrawnArea, whose
        // result tests false when nothing is drawn, and Shows for a text.
        std::string faults;
        const auto figure = eye.DrawnArea(player->m_avatar->GetGameObject());
        const Engine::Vector2 stand = ScreenOf(player->GetTransform().Position());
        // The target is the point of PrevProgress, the progress last shown, so wins that have not
        // been played out yet do not count as a fault.
        const Engine::Vector2 jump = ScreenOf(JumpPointOf(profile->Streak()->PrevProgress()));
        // The figure's drawn area must contain the point and its position must be within half a
        // pixel on each axis: 0.4 off passes, 0.6 off on either axis fails.
        if (!figure) faults += "\n  the figure is not drawn";
        else if (!figure->Contains(jump) || std::abs(stand.x - jump.x) > 0.5f || std::abs(stand.y - jump.y) > 0.5f)
            faults += "\n  the figure is not drawn on point " + std::to_string(profile->Streak()->PrevProgress());
        for (std::size_t k = 0; k < strip->m_streakProgressLabelItems.size(); ++k) {
            const auto& item = strip->m_streakProgressLabelItems[k];
            // Activity is taken through the whole hierarchy, so a lit circle under a switched-off
            // step counts as unlit.
            const bool lit = item->GetGameObject().ActiveInHierarchy() && item->m_active->ActiveInHierarchy();
            // Works in both directions: a lit step that is not drawn is a fault, and so is an
            // unlit one that is.
            if (static_cast<bool>(eye.DrawnArea(*item->m_active)) != lit) faults += "\n  strip step " + std::to_string(k) + " drawn wrong";
        }
        // Read from the tree's own view, because the base scene's strip was given the items but
        // not this text.
        const auto& text = stripTree->m_streakProgressLabelView->m_text->GetText();
        if (!eye.Shows(text)) faults += "\n  the strip's text '" + text + "' is not drawn";
        // A closed overlay may still hold rewards that are rightly not drawn, so amounts are
        // compared just while it is open.
        if (overlay->ActiveInHierarchy())
            for (int k = 0; k < show->m_rewardsParent->ChildCount(); ++k) {
                Engine::GameObject& child = show->m_rewardsParent->GetChild(k).GetGameObject();
                // Children switched off are passed over. An active one must carry a reward item
                // view, as its amount is read straight away.
                if (!child.ActiveSelf()) continue;
                const std::string amount = child.GetComponent<StreakRewardItemView>()->m_amount->GetText();
                if (!eye.Shows(amount)) faults += "\n  the reward '" + amount + "' is not drawn";
            }
        return faults;
    }
};

} // namespace Client::Runtime::Testing
