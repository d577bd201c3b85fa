// Named values that live as long as the process. Every key is set before it is read; one that was
// not is logged and reads as 0, false or empty.
#pragma once

#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/base/Value.h"

class LocalVaribles : public Singleton<LocalVaribles> {
public:
    static void purge() { destroyInstance(); }

    void setValue(const std::string& key, engine::Value value) { m_values[key] = std::move(value); }
    void setInt(const std::string& key, int value) { setValue(key, value); }
    void setBool(const std::string& key, bool value) { setValue(key, value); }
    void setValueVector(const std::string& key, engine::ValueVector list) {
        setValue(key, std::move(list));
    }
    void setValueMap(const std::string& key, engine::ValueMap map) {
        setValue(key, std::move(map));
    }

    int getInt(std::string_view key) { return getValue(key).asInt(); }
    bool getBool(std::string_view key) { return getValue(key).asBool(); }

    // These give the stored value itself, which may be changed in place.
    engine::Value& getValue(std::string_view key);
    engine::ValueVector& getValueVector(std::string_view key) { return getValue(key).editVector(); }
    engine::ValueMap& getValueMap(std::string_view key) { return getValue(key).editMap(); }

private:
    engine::ValueMap m_values;
};
