// Reads a JSON asset.
#pragma once

#include <rapidjson/fwd.h>

#include <string>

class JsonUtils {
public:
    // A file that is missing or malformed gives a null document.
    rapidjson::Document getRapidJsonDocument(const std::string& file) const;
};
