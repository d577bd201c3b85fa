// The game's front to the engine's named events. It keeps book of its listeners, so that they can
// be removed again by name, or by name and owner.
#pragma once

#include <map>
#include <string>

#include "core/Singleton.h"
#include "engine/input/EventDispatcher.h"

namespace engine {
class Node;
}

class GlobalNotificationCenter : public Singleton<GlobalNotificationCenter> {
public:
    using Callback = engine::EventDispatcher::Callback;

    // Forgets the registrations without ending them.
    static void purge() { destroyInstance(); }

    void addListener(const std::string& name, Callback callback);
    // The owner is only a key: it must remove its listener before it goes.
    void addListenerWithTarget(const std::string& name, Callback callback,
                               const engine::Node* owner);

    // Each removes the oldest matching registration of its own kind, if there is one.
    void removeListener(const std::string& name);
    void removeListenerByTarget(const std::string& name, const engine::Node* owner);

    // Every listener has run when this returns.
    void postEvent(const std::string& name, const void* data = nullptr);

private:
    struct Registration {
        const engine::Node* pOwner;  // null when registered by name alone
        engine::EventDispatcher::ListenerId id;
    };

    bool remove(const std::string& name, const engine::Node* owner);

    std::multimap<std::string, Registration> m_registrations;
};
