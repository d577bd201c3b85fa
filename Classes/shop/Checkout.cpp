/*
 * Keeps the result events of the open checkouts in one set shared by all dialogs, and publishes
 * its size to the cache after every change.
 */
#include "shop/Checkout.h"

#include <set>
#include <string_view>
#include <utility>

#include "core/CacheKeys.h"
#include "core/LocalVaribles.h"

namespace {

// Compares names by their text, not their address. It stores views, so the names must outlive
// their entries.
std::set<std::string_view> openEvents;

// Counted afresh, so that a dialog which leaves with its host or its scene cannot skew it.
void publish_count() {
    LocalVaribles::getInstance()->setInt(CacheKey::kOpenDialogs,
                                         static_cast<int>(openEvents.size()));
}

}  // namespace

bool Checkout::isTaken() const { return openEvents.contains(m_pResultEvent); }

void Checkout::open(GlobalNotificationCenter::Callback onResult) {
    b_isOpen = true;
    openEvents.insert(m_pResultEvent);
    publish_count();
    GlobalNotificationCenter::getInstance()->addListenerWithTarget(m_pResultEvent,
                                                                   std::move(onResult), m_pDialog);
}

void Checkout::close() {
    // Makes a second close harmless, and keeps a checkout that was never opened from erasing the
    // entry of another with the same event.
    if (!std::exchange(b_isOpen, false)) return;
    openEvents.erase(m_pResultEvent);
    publish_count();
    GlobalNotificationCenter::getInstance()->removeListenerByTarget(m_pResultEvent, m_pDialog);
}
