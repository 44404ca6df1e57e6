/*
 * Stacks the active children of its transform from the top down at every late update. Heights flow
 * upwards: cards give the row heights, rows the group's, and the running `top` the parent's own
 * height. A group is therefore laid out before it is placed, and the page dots are left out of the
 * walk and placed right after the child they belong under.
 */
#include "game/Sources/Runtime/Activities/Shop/ShopGroupsLayout.h"

#include <algorithm>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/RectTransform.h"

namespace Client::Runtime {

namespace {

Engine::RectTransform* RectOf(Engine::Transform& transform) { return dynamic_cast<Engine::RectTransform*>(&transform); }

// Puts a rectangle's top centre at `top` below its parent's top centre.
void PlaceTop(Engine::RectTransform& rect, float x, float top) {
    // With anchors and pivot at the top centre, y grows upwards from the parent's top edge, so a
    // `top` of 120 becomes y = -120.
    rect.SetAnchorMin({0.5f, 1});
    rect.SetAnchorMax({0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({x, -top});
}

std::vector<Engine::RectTransform*> ActiveChildren(Engine::Transform& parent) {
    std::vector<Engine::RectTransform*> children;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Engine::Transform& child = parent.GetChild(i);
        if (child.GetGameObject().ActiveSelf())
            if (Engine::RectTransform* rect = RectOf(child)) children.push_back(rect);
    }
    return children;
}

// The cards of a group in rows; the group's height, 0 for none.
float LayOutCards(Engine::RectTransform& group, int perRow, float spacing) {
    const std::vector<Engine::RectTransform*> cards = ActiveChildren(group);
    if (cards.empty()) return 0;
    float top = 0;
    float width = 0;
    // perRow must be at least 1, or `start` would never advance; LateUpdate clamps it.
    for (std::size_t start = 0; start < cards.size(); start += static_cast<std::size_t>(perRow)) {
        const std::size_t end = std::min(cards.size(), start + static_cast<std::size_t>(perRow));
        float rowWidth = 0;
        float rowHeight = 0;
        for (std::size_t i = start; i < end; ++i) {
            rowWidth += cards[i]->SizeDelta().x + (i > start ? spacing : 0);
            rowHeight = std::max(rowHeight, cards[i]->SizeDelta().y);
        }
        // Centres the row: two cards 200 wide with spacing 20 make 420, so x starts at -210 and
        // the card centres land at -110 and 110.
        float x = -rowWidth / 2;
        for (std::size_t i = start; i < end; ++i) {
            PlaceTop(*cards[i], x + cards[i]->SizeDelta().x / 2, top);
            x += cards[i]->SizeDelta().x + spacing;
        }
        width = std::max(width, rowWidth);
        top += rowHeight + spacing;
    }
    // `top` still holds the spacing after the last row: two rows of 300 with spacing 20 reach 640,
    // and the height is 620.
    group.SetSizeDelta({width, top - spacing});
    return top - spacing;
}

} // namespace

void ShopGroupsLayout::LateUpdate() {
    Engine::Transform& parent = GetTransform();
    float top = 0;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Engine::Transform& child = parent.GetChild(i);
        Engine::RectTransform* rect = RectOf(child);
        if (!rect || !child.GetGameObject().ActiveSelf() || (m_dots && &child == m_dots.Get())) continue;
        const bool group = std::any_of(m_groups.begin(), m_groups.end(), [&](const auto& g) { return g.Get() == &child; });
        const float height = group ? LayOutCards(*rect, std::max(1, m_perRow), m_spacing) : rect->SizeDelta().y;
        // An empty group takes neither room nor spacing, and dots that belong below it are not
        // placed either.
        if (height <= 0) continue;
        PlaceTop(*rect, 0, top);
        top += height + m_spacing;
        if (!m_dots || &child != m_dotsBelow.Get()) continue;
        if (Engine::RectTransform* dots = RectOf(*m_dots)) {
            const std::vector<Engine::RectTransform*> made = ActiveChildren(*m_dots);
            if (made.empty()) continue;
            // Dots stand 60 apart around the centre: three of them start at -60 and land at -60, 0
            // and 60.
            float x = -30.0f * static_cast<float>(made.size() - 1);
            for (Engine::RectTransform* dot : made) {
                dot->SetAnchorMin({0.5f, 0.5f});
                dot->SetAnchorMax({0.5f, 0.5f});
                dot->SetAnchoredPosition({x, 0});
                x += 60;
            }
            PlaceTop(*dots, 0, top);
            top += dots->SizeDelta().y + m_spacing;
        }
    }
    if (Engine::RectTransform* own = RectOf(parent); own && m_fitHeight) {
        // Drops the spacing after the last child; with nothing stacked the difference would be
        // negative, hence the floor of 0.
        const float height = std::max(0.0f, top - m_spacing);
        // Written only on a change, so a settled layout does not set its size again every frame.
        if (own->SizeDelta().y != height) own->SetSizeDelta({own->SizeDelta().x, height});
    }
}

} // namespace Client::Runtime
