#pragma once
// Edits of JSON documents for tests that break the shipped assets on purpose.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

// Reads a JSON file, changes it and writes it back.
inline void EditJsonFile(const std::filesystem::path& file, const std::function<void(nlohmann::json&)>& change) {
    nlohmann::json document = nlohmann::json::parse(std::ifstream(file));
    change(document);
    std::ofstream(file) << document.dump(1);
}

// Removes every component of `type` from a template's objects.
inline void DropComponents(nlohmann::json& node, const std::string& type) {
    if (node.contains("components"))
        node["components"].erase(std::remove_if(node["components"].begin(), node["components"].end(),
                                                [&](const nlohmann::json& c) { return c["type"] == type; }),
                                 node["components"].end());
    if (node.contains("children"))
        for (nlohmann::json& child : node["children"]) DropComponents(child, type);
}
