/*
 * Finds a stored value by its key, and on a miss logs an error and stores a default one.
 */
#include "core/LocalVaribles.h"

#include "engine/base/Log.h"

using namespace engine;

Value& LocalVaribles::getValue(std::string_view key) {
    if (const auto found = m_values.find(key); found != m_values.end()) return found->second;
    const std::string name(key);
    logError("the cached value %s was never set", name.c_str());
    // The caller gets a reference it can edit, and later reads of this key find the entry without
    // logging.
    return m_values[name];
}
