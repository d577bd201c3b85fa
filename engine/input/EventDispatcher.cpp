/*
 * Keeps registrations in order of arrival and calls those whose name matches, working from a
 * snapshot so that callbacks may change the list.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>

namespace engine {

EventDispatcher::ListenerId EventDispatcher::listen(std::string name, Callback callback) {
    const ListenerId id{++lastId_};
    registrations_.push_back(
        std::make_shared<Registration>(Registration{id, std::move(name), std::move(callback)}));
    return id;
}

void EventDispatcher::remove(ListenerId id) {
    const auto found = std::ranges::find(registrations_, id, &Registration::id);
    if (found == registrations_.end()) return;
    (*found)->removed = true;
    // A dispatch under way may still share the registration, so it is the flag, not the erasure,
    // that silences it there.
    registrations_.erase(found);
}

void EventDispatcher::dispatch(std::string_view name, const void* data) {
    // Shared ownership keeps a callback alive even when it removes itself while it runs.
    std::vector<std::shared_ptr<Registration>> listeners;
    std::ranges::copy_if(registrations_, std::back_inserter(listeners),
                         [&](const auto& registration) { return registration->name == name; });
    for (const auto& listener : listeners) {
        if (!listener->removed) listener->callback({listener->name, data});
    }
}

}  // namespace engine
