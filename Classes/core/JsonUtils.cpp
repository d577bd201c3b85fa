/*
 * Loads a whole asset as text, logs it and parses it into a document returned by value, which the
 * caller then owns.
 */
#include "core/JsonUtils.h"

#include <rapidjson/document.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

using namespace engine;

rapidjson::Document JsonUtils::getRapidJsonDocument(const std::string& file) const {
    const std::string text = files().readText(file).value_or("");
    logDebug("json字符串的内容:%s", text.c_str());
    rapidjson::Document document;
    document.Parse(text.c_str());
    return document;
}
