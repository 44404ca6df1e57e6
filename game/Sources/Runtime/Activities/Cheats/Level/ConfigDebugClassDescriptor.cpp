#include "game/Sources/Runtime/Activities/Cheats/Level/ConfigDebugClass.h"

#include "packages/debugmenu/Core/Attributes/DebugValue.h"
#include "packages/debugmenu/Core/Members/PageBuilder.h"

namespace Client::Cheats {

using Velostra::DebugMenu::DebugValue;

const Velostra::DebugMenu::PageDescriptor& ConfigDebugClass::Describe() {
    using Page = ConfigDebugClass;
    static const Velostra::DebugMenu::PageDescriptor descriptor =
        Velostra::DebugMenu::PageBuilder<Page>()
            .Property(HEX_DEBUG_MEMBER(Page::MaxMergeTime), &Page::SetMaxMergeTime,
                      DebugValue("Max merge time", "0 to disable", TabName))
            .Property(HEX_DEBUG_MEMBER(Page::EnableRemoveDelaySpeedUp), &Page::SetEnableRemoveDelaySpeedUp,
                      DebugValue("\nEnable remove delay speedUp", "", TabName))
            .Property(HEX_DEBUG_MEMBER(Page::EnableDelayBetweenFlipsSpeedUp), &Page::SetEnableDelayBetweenFlipsSpeedUp,
                      DebugValue("\nEnable flips delay Speed Up", "", TabName))
            .Property(HEX_DEBUG_MEMBER(Page::EnableFlipDurationSpeedUp), &Page::SetEnableFlipDurationSpeedUp,
                      DebugValue("\nEnable flips speed up", "", TabName))
            .Property(HEX_DEBUG_MEMBER(Page::RemoveDelay), &Page::SetRemoveDelay,
                      DebugValue("Stack remove delay", "Milliseconds", TabName))
            .Property(HEX_DEBUG_MEMBER(Page::DelayBetweenFlipAnimation), &Page::SetDelayBetweenFlipAnimation,
                      DebugValue("Flip animation delay", "Milliseconds", TabName))
            .Property(HEX_DEBUG_MEMBER(Page::CollectibleFlyDelay), &Page::SetCollectibleFlyDelay,
                      DebugValue("Collectable Fly Delay", "Milliseconds", TabName))
            .Property(HEX_DEBUG_MEMBER(Page::FlipDuration), &Page::SetFlipDuration,
                      DebugValue("Chip flip duration", "Milliseconds", TabName))
            .Build();
    return descriptor;
}

} // namespace Client::Cheats
