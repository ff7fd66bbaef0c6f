/*
 * Collects the picture files the game asks for until the program takes the list. The folder and
 * the list live in one static shared by all calls, and setting a folder drops the requests still
 * waiting.
 */
#include "engine/stills.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {

namespace {

struct State {
    std::filesystem::path folder;
    std::vector<std::filesystem::path> requests;
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

void Stills::SetFolder(std::filesystem::path folder) {
    Shared().folder = std::move(folder);
    Shared().requests.clear();
}

std::filesystem::path Stills::FileOf(const std::string& name) {
    if (Shared().folder.empty()) return {};
    // Separators and dots are replaced too, so "a/b.c" becomes the single file name "a_b_c.png".
    std::string safe = name;
    for (char& c : safe)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') c = '_';
    return Shared().folder / (safe + ".png");
}

void Stills::Request(const std::string& name) {
    std::filesystem::path file = FileOf(name);
    if (file.empty()) return;
    auto& requests = Shared().requests;
    // Compared by file, so "a b" and "a_b" make one request.
    if (std::find(requests.begin(), requests.end(), file) == requests.end()) requests.push_back(std::move(file));
}

std::vector<std::filesystem::path> Stills::TakeRequests() { return std::exchange(Shared().requests, {}); }

}  // namespace engine
