/*
 * Combines the enabled groups on an object and its ancestors into one alpha, interaction or
 * raycast answer. The three queries share one upward walk: alpha multiplies along all of it, while
 * the two flags end it at the first false.
 */
#include "engine/Ui/CanvasGroup.h"

#include "engine/Core/ExactCast.h"
#include "engine/Scenes/GameObject.h"

namespace Engine {

namespace {

// Calls visit(group) for each enabled group from `object` upwards, until a group ignores
// its parents or visit returns false.
template <typename F>
void ForEachGroup(const GameObject& object, F&& visit) {
    for (const GameObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (int i = 0; i < o->ComponentCount(); ++i) {
            auto* group = ExactCast<CanvasGroup>(&o->GetComponentAt(i));
            if (!group || !group->Enabled()) continue;
            if (!visit(*group)) return;
            // The walk ends only after this object's remaining components, so a second group
            // beside this one still counts.
            if (group->IgnoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}

} // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    // With no group the result stays 1; two groups of 0.5 give 0.25.
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        allowed = g.Interactable();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        allowed = g.BlocksRaycasts();
        return allowed;
    });
    return allowed;
}

} // namespace Engine
