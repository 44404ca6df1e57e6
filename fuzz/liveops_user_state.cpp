#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/Storage/MemorySettingsStore.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/LiveOpsFuzzSupport.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "packages/liveops/User/LiveOpsUser.h"

// The live-ops user's stored state: any text as the trigger-queue file and as the stored
// attributes never throws, keeps the two queues of equal length, and a queue that was read is
// written and read back whole.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using SolVendar::LiveOpsSdk::LiveOpsUser;
    const std::string_view text = Fuzz::Text(data, size);
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hex-fuzz-liveops-user-" + std::to_string(::getpid()));
    const std::filesystem::path queue = folder / "LiveOps" / "trigger_queue.json";
    std::filesystem::create_directories(queue.parent_path());
    {
        std::ofstream out(queue, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    Engine::MemorySettingsStore settings;
    settings.SetString(LiveOpsUser::AttributesPrefsKey, text);
    try {
        auto logger = std::make_shared<Fuzz::DropLiveOpsLogger>();
        LiveOpsUser user(logger, settings, folder);
        if (user.TriggerQueue().size() != user.TriggerRequestQueue().size())
            Fuzz::Fail("the trigger queues differ in length", text);
        if (!user.Attributes().is_object()) Fuzz::Fail("the attributes are no object", text);
        user.SaveTriggerQueue();
        LiveOpsUser again(logger, settings, folder);
        if (again.TriggerQueue().size() != user.TriggerQueue().size())
            Fuzz::Fail("a stored trigger queue does not read back whole", text);
    } catch (const std::exception& error) {
        Fuzz::Fail("the live-ops user threw", error.what());
    }
    return 0;
}
