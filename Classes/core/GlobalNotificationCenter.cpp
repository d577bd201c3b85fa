/*
 * Listening registers the callback with the engine's dispatcher and files the returned id under
 * the event's name, beside an owner that may be null. Both kinds of removal go through one search
 * of that book, while posting goes straight to the dispatcher without consulting it.
 */
#include "core/GlobalNotificationCenter.h"

#include <algorithm>

#include "engine/base/Log.h"

using namespace engine;

void GlobalNotificationCenter::addListener(const std::string& name, Callback callback) {
    addListenerWithTarget(name, std::move(callback), nullptr);
}

void GlobalNotificationCenter::addListenerWithTarget(const std::string& name, Callback callback,
                                                     const Node* owner) {
    m_registrations.emplace(name, Registration{owner, events().listen(name, std::move(callback))});
}

void GlobalNotificationCenter::removeListener(const std::string& name) {
    if (remove(name, nullptr)) logDebug("找到listener,删除了");
}

void GlobalNotificationCenter::removeListenerByTarget(const std::string& name, const Node* owner) {
    logDebug("param name :%s", name.c_str());
    if (remove(name, owner)) logDebug("删掉通知的====>name :%s", name.c_str());
}

void GlobalNotificationCenter::postEvent(const std::string& name, const void* data) {
    logDebug(" 发送通知的名字===> %s", name.c_str());
    events().dispatch(name, data);
}

bool GlobalNotificationCenter::remove(const std::string& name, const Node* owner) {
    const auto [first, last] = m_registrations.equal_range(name);
    // A multimap keeps equal keys in order of insertion, so the first match is the oldest. A null
    // owner finds only entries that were filed without one.
    const auto found = std::find_if(
        first, last, [owner](const auto& entry) { return entry.second.pOwner == owner; });
    if (found == last) return false;
    events().remove(found->second.id);
    m_registrations.erase(found);
    return true;
}
