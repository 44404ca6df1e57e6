/*
 * Climbs from the hit element to the root, or to a canvas that overrides sorting, and refuses the
 * hit at the first filter that blocks it.
 */
#include "engine/Ui/RaycastFilters.h"

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Mask.h"

namespace Engine {

bool RaycastFilters::Allow(const GameObject& element, Vector2 screenPoint, const Camera* camera) {
    bool ignoreParentGroups = false;
    for (const GameObject* o = &element; o; o = o->Parent()) {
        bool last = false;
        for (int i = 0; i < o->ComponentCount(); ++i) {
            Component& c = o->GetComponentAt(i);
            if (auto* canvas = dynamic_cast<Canvas*>(&c)) {
                if (canvas->Enabled() && canvas->OverrideSorting()) last = true;
            } else if (auto* group = dynamic_cast<CanvasGroup*>(&c)) {
                if (!group->Enabled() || ignoreParentGroups) continue;
                if (!group->BlocksRaycasts()) return false;
                // Affects canvas groups alone; masks further up are still tested.
                if (group->IgnoreParentGroups()) ignoreParentGroups = true;
            } else if (auto* mask = dynamic_cast<MaskBase*>(&c)) {
                if (mask->Enabled() && !mask->Contains(screenPoint, camera)) return false;
            }
        }
        // Checked after the component loop, so filters on the canvas's own object still count
        // whatever their order.
        if (last) break;
    }
    return true;
}

} // namespace Engine
