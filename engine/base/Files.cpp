/*
 * Loads assets as raw text or as XML property lists, which a recursive walk turns into nested
 * Values. Failures are logged and returned as nullopt, so callers must test the result.
 */
#include "engine/base/Files.h"

#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/Log.h"

namespace engine {
namespace {

Value readProperty(const pugi::xml_node& element) {
    const std::string_view kind = element.name();
    if (kind == "string") return element.text().as_string();
    if (kind == "integer") return element.text().as_int();
    if (kind == "real") return element.text().as_float();
    if (kind == "true" || kind == "false") return kind == "true";
    if (kind == "array") {
        ValueVector list;
        for (const auto& item : element.children()) list.push_back(readProperty(item));
        return list;
    }
    if (kind == "dict") {
        ValueMap map;
        // Keys and values alternate as siblings, so a key's value is the element after it. A
        // repeated key keeps its last value.
        for (const auto& key : element.children("key")) {
            map[key.text().as_string()] = readProperty(key.next_sibling());
        }
        return map;
    }
    // Unknown elements end up here, and so does a key with nothing after it.
    return {};
}

}  // namespace

std::optional<std::string> Files::readText(const std::string& name) const {
    std::ifstream file(assetPath(name), std::ios::binary);
    if (!file) {
        logError("cannot read %s", name.c_str());
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::optional<Value> Files::readPropertyList(const std::string& name) const {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(assetPath(name).c_str());
    // pugixml returns null nodes for missing children, so this chain is fine even when parsing
    // failed.
    const pugi::xml_node root = document.child("plist").first_child();
    if (!parsed || !root) {
        logError("cannot read %s: %s", name.c_str(),
                 parsed ? "not a property list" : parsed.description());
        return std::nullopt;
    }
    return readProperty(root);
}

std::string assetBeside(std::string_view neighbour, std::string_view file) {
    // "ui/menu.plist" with "../img/a.png" gives "img/a.png".
    return (std::filesystem::path(neighbour).parent_path() / file).lexically_normal().string();
}

}  // namespace engine
