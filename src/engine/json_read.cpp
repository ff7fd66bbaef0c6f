#include "engine/json_read.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/file_bytes.h"
#include "engine/load_error.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// The parser's own message without its position prefix and without the text it last read, which
// may be a secret (an account key) or bytes that are not UTF-8.
std::string Reason(const Json::exception& e) {
    // Error 406 is the library's number overflow, whose message quotes the number, so the whole
    // message is replaced.
    if (e.id == 406) return "a number out of range";
    std::string text = e.what();
    if (const auto column = text.find(", column "); column != std::string::npos)
        if (const auto colon = text.find(": ", column); colon != std::string::npos) text.erase(0, colon + 2);
    if (const auto quoted = text.find("; last read: '"); quoted != std::string::npos) {
        // Searching from the end matters because the quoted text may hold these same words.
        // "unexpected X; last read: 'abc'; expected Y" becomes "unexpected X; expected Y"; with no
        // expected part, everything from the quote on is dropped.
        const auto expected = text.rfind("'; expected ");
        text.erase(quoted, expected == std::string::npos || expected < quoted ? std::string::npos : expected + 1 - quoted);
    }
    return text;
}

// A pointer into the text that notes the furthest byte the parser has read, so that an event (which
// carries no position) can say where it is.
class TrackedChar {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackedChar(const char* at, const char** furthest) : at_(at), furthest_(furthest) {}
    const char& operator*() const {
        *furthest_ = at_;
        return *at_;
    }
    TrackedChar& operator++() {
        ++at_;
        return *this;
    }
    TrackedChar operator++(int) {
        TrackedChar before = *this;
        ++at_;
        return before;
    }
    bool operator==(const TrackedChar& other) const { return at_ == other.at_; }

private:
    const char* at_;
    const char** furthest_;
};

// Builds the document from the parser's events, keeping the path of the place being read so that a
// failure can name it, and refusing to open a container past the depth limit.
class DomBuilder {
public:
    // `readUpTo` is the byte offset just past what the parser has read so far.
    DomBuilder(Json& root, std::function<std::size_t()> readUpTo) : root_(root), readUpTo_(std::move(readUpTo)) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(std::move(value)); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& key) {
        open_.back().key = key;
        // The last of two same keys would win unseen: an edit made in the first would do nothing.
        if (open_.back().value->contains(key)) {
            failure_ = Failure{readUpTo_(), "the key is given twice in this object", false};
            return false;
        }
        return true;
    }
    bool parse_error(std::size_t byte, const std::string&, const Json::exception& e) {
        failure_ = Failure{byte, Reason(e), true};
        return false;
    }

    struct Failure {
        std::optional<std::size_t> byte;  // none for a refusal made between tokens
        std::string reason;
        bool syntax = false;  // not JSON at all, rather than JSON this reader refuses
    };
    const std::optional<Failure>& failure() const { return failure_; }

    // "$.children[3].components": where the failure happened (in an array, the element being read).
    std::string Path() const {
        std::string path = "$";
        for (std::size_t i = 0; i < open_.size(); ++i) {
            const Json& container = *open_[i].value;
            // An outer array already holds the element being read, because Open inserts a
            // container before filling it, so the index is size - 1. The innermost array's next
            // element is not in yet, so its index is size. With four objects in children and the
            // fourth still open, the path has children[3].
            const bool innermost = i + 1 == open_.size();
            if (container.is_object() && !open_[i].key.empty())
                path += "." + open_[i].key;
            else if (container.is_array())
                path += fmt::format("[{}]", container.size() - (innermost ? 0 : 1));
        }
        return path;
    }

private:
    struct OpenContainer {
        // Stays valid while the container is open, since its parent gains no other element until
        // this one closes.
        Json* value;
        std::string key;  // the member being read, in an object
    };

    Json* Insert(Json&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& parent = *open_.back().value;
        if (parent.is_object()) return &(parent[open_.back().key] = std::move(value));
        parent.push_back(std::move(value));
        return &parent.back();
    }
    bool Add(Json&& value) {
        Insert(std::move(value));
        return true;
    }
    bool Open(Json&& container) {
        if (open_.size() >= static_cast<std::size_t>(kJsonMaxDepth)) {
            failure_ = Failure{std::nullopt, fmt::format("arrays and objects nested deeper than {}", kJsonMaxDepth), false};
            return false;
        }
        Json* opened = Insert(std::move(container));
        open_.push_back({opened, {}});
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    Json& root_;
    std::function<std::size_t()> readUpTo_;
    std::vector<OpenContainer> open_;
    std::optional<Failure> failure_;
};

std::string LineAndColumn(std::string_view text, std::size_t byte) {
    const std::string_view before = text.substr(0, std::min(byte, text.size()));
    const auto lineStart = before.rfind('\n');
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    const auto column = lineStart == std::string_view::npos ? before.size() : before.size() - lineStart - 1;
    return fmt::format("line {}, column {}", line, std::max<std::size_t>(column, 1));
}

}  // namespace

Json ParseJson(std::string_view text, const std::string& file) {
    Json document;
    const char* furthest = text.data();
    DomBuilder builder(document, [&] { return static_cast<std::size_t>(furthest - text.data()) + 1; });
    if (Json::sax_parse(TrackedChar(text.data(), &furthest), TrackedChar(text.data() + text.size(), &furthest), &builder)) return document;
    const auto& failure = builder.failure();
    if (!failure) throw LoadError(file, builder.Path(), "not valid JSON");
    if (!failure->byte) throw LoadError(file, builder.Path(), "refused: " + failure->reason);
    throw LoadError(
        file, builder.Path(),
        fmt::format("{} at {}: {}", failure->syntax ? "not valid JSON" : "refused", LineAndColumn(text, *failure->byte), failure->reason));
}

Json ReadJsonFile(const std::filesystem::path& file, const std::string& shown) {
    const FileBytes read = ReadFileBytes(file);
    // A read failure concerns the whole file, so it is placed at the root.
    if (read.error) throw LoadError(shown, "$", read.error);
    return ParseJson(read.bytes, shown);
}

}  // namespace engine
