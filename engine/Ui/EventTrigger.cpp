#include "engine/Ui/EventTrigger.h"

namespace Engine {

void EventTrigger::Add(EventTriggerType type, std::function<void(BaseEventData&)> listener) {
    Entry& entry = triggers.emplace_back();
    entry.eventID = type;
    entry.callback.AddListener(std::move(listener));
}

void EventTrigger::Raise(EventTriggerType type, BaseEventData& data) {
    // Callbacks may add entries or destroy this component: walk a snapshot of the matching
    // entries' indices and stop once the component is gone.
    Ref<EventTrigger> self(this);
    std::vector<std::size_t> matching;
    for (std::size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == type) matching.push_back(i);
    for (std::size_t i : matching) {
        if (!self || i >= triggers.size()) return;
        triggers[i].callback.Invoke(data);
    }
}

} // namespace Engine
