/*
 * Turns a JSON document into one language's table of texts, and fills arguments into those texts
 * with fmt. Read and Parse both end in FromJson, which throws for a fault in the document's header
 * but sets a bad entry aside in problems_ and carries on. Each entry goes through EntryForms,
 * which has TextRefusal check every form before the key is stored. Format then looks the key up,
 * picks a form by the first argument, and passes the result through PseudoText if the catalogue
 * came from Pseudo.
 */
#include "engine/text/catalogue.h"

#include <fmt/args.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/json_read.h"
#include "engine/load_error.h"

namespace engine {
namespace {

// The casts matter: a UTF-8 byte over 0x7F may be a negative char, which std::isalpha and
// std::isalnum must not be given.
bool IsKeyPart(std::string_view part) {
    if (part.empty() || !std::isalpha(static_cast<unsigned char>(part[0]))) return false;
    for (const char c : part)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// Dot-separated names of letters, digits and underscores, each starting with a letter.
bool IsKey(std::string_view key) {
    // Leaves only by a bad part or after the last one. "a..b" and "a." both fail, because the part
    // after the last-read dot is empty.
    for (size_t start = 0;;) {
        const size_t dot = key.find('.', start);
        if (!IsKeyPart(key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start))) return false;
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}

std::optional<PluralRule> RuleNamed(std::string_view name) {
    if (name == "one-other") return PluralRule::OneOther;
    if (name == "other") return PluralRule::Other;
    return std::nullopt;
}

// The forms a rule asks for.
std::vector<std::string_view> FormsOf(PluralRule rule) {
    if (rule == PluralRule::OneOther) return {"one", "other"};
    return {"other"};
}

// The whole first argument must parse as the integer 1 to give "one". "1" does; "1.0" leaves
// characters unread and "+1" does not parse, so both give "other".
std::string_view FormFor(PluralRule rule, std::span<const std::string> args) {
    if (rule == PluralRule::Other || args.empty()) return "other";
    long long n = 0;
    const std::string& a = args[0];
    const auto [end, ec] = std::from_chars(a.data(), a.data() + a.size(), n);
    return ec == std::errc() && end == a.data() + a.size() && n == 1 ? "one" : "other";
}

// Counts the bytes that do not continue a UTF-8 sequence (10xxxxxx), so a two-byte "é" counts
// once.
size_t CodePoints(std::string_view text) {
    size_t n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// The largest number written in a placeholder's format ("{0:*>12.3}" gives 12), capped past the bound.
int WidestNumber(std::string_view format) {
    int widest = 0, number = 0;
    for (const char c : format) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            // The cap sits one past the bound, so a long run of digits cannot overflow int yet
            // still compares as too wide: "999" goes 9, 65, 65.
            number = std::min(number * 10 + (c - '0'), kMaxFormatWidth + 1);
            widest = std::max(widest, number);
        } else {
            // Ends the number, so "12.3" is read as 12 and 3 rather than 123.
            number = 0;
        }
    }
    return widest;
}

// A key's forms; throws LoadError for an entry that is not a text or a full set of plural forms.
Catalogue::Forms EntryForms(const nlohmann::json& value, std::span<const std::string_view> allowed, const std::string& file,
                            const std::string& where) {
    Catalogue::Forms forms;
    if (value.is_string()) {
        forms.emplace("other", value.get<std::string>());
    } else if (value.is_object()) {
        for (const auto& [form, text] : value.items()) {
            // Refusing foreign forms here and absent ones below leaves exactly the forms the rule
            // asks for.
            if (std::find(allowed.begin(), allowed.end(), form) == allowed.end())
                throw LoadError(file, where + "." + form, "is not a plural form of this language");
            if (!text.is_string()) throw LoadError(file, where + "." + form, "must be a string");
            forms.emplace(form, text.get<std::string>());
        }
        for (const std::string_view form : allowed)
            if (!forms.contains(form)) throw LoadError(file, where, fmt::format("lacks the plural form \"{}\"", form));
    } else {
        throw LoadError(file, where, "must be a string or an object of plural forms");
    }
    for (const auto& [form, text] : forms)
        if (const std::string refusal = TextRefusal(text); !refusal.empty())
            throw LoadError(file, value.is_object() ? where + "." + form : where, refusal);
    return forms;
}

}  // namespace

Catalogue Catalogue::Read(const std::filesystem::path& file, const std::string& shown) {
    // The chosen name goes into the errors and is also what file() returns afterwards.
    const std::string name = shown.empty() ? file.generic_string() : shown;
    return FromJson(ReadJsonFile(file, name), name);
}

Catalogue Catalogue::Parse(std::string_view json, const std::string& file) { return FromJson(ParseJson(json, file), file); }

Catalogue Catalogue::FromJson(const nlohmann::json& doc, const std::string& file) {
    if (!doc.is_object()) throw LoadError(file, "$", "a catalogue is a JSON object of keys and texts");
    Catalogue c;
    c.file_ = file;
    const auto language = doc.find("@language");
    // The type is tested before get, which throws the JSON library's own exception, not a
    // LoadError, for a value that is no string.
    if (language == doc.end() || !language->is_string() || language->get<std::string>().empty())
        throw LoadError(file, "$.@language", "needs the language's name");
    c.language_ = language->get<std::string>();
    const auto plural = doc.find("@plural");
    const auto rule = plural != doc.end() && plural->is_string() ? RuleNamed(plural->get<std::string>()) : std::nullopt;
    if (!rule) throw LoadError(file, "$.@plural", "needs the plural rule, \"one-other\" or \"other\"");
    c.rule_ = *rule;
    const auto allowed = FormsOf(c.rule_);
    for (const auto& [key, value] : doc.items()) {
        // Other members starting with '@' are passed over without being listed as problems.
        if (key.starts_with('@')) continue;
        const std::string where = "$." + key;
        // The try surrounds one entry, so a bad key or text costs only itself.
        try {
            if (!IsKey(key)) throw LoadError(file, where, "a key is dot-separated names of letters, digits and '_'");
            c.entries_.emplace(key, EntryForms(value, allowed, file, where));
        } catch (const LoadError& e) {
            c.problems_.push_back(e);
        }
    }
    return c;
}

const Catalogue::Forms* Catalogue::Find(std::string_view key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> Catalogue::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    // Keys come out sorted, as entries_ is a std::map.
    for (const auto& [key, forms] : entries_) keys.push_back(key);
    return keys;
}

std::optional<std::string> Catalogue::Format(std::string_view key, std::span<const std::string> args) const {
    const Forms* forms = Find(key);
    if (!forms) return std::nullopt;
    const auto form = forms->find(FormFor(rule_, args));
    // A plain text has only "other", so a count of 1 under OneOther finds no "one" and takes the
    // first form. There is one, since EntryForms does not return an empty set.
    const std::string& text = form != forms->end() ? form->second : forms->begin()->second;
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    // Arguments are stored as strings, so a numeric format such as "{0:d}" makes fmt throw and the
    // call gives nothing.
    for (const std::string& a : args) store.push_back(a);
    try {
        // Throws when the text names an argument beyond those given; surplus arguments are
        // ignored.
        std::string out = fmt::vformat(text, store);
        return pseudo_ ? PseudoText(out) : out;
    } catch (const fmt::format_error&) {
        return std::nullopt;
    }
}

// The copy keeps the stored texts unchanged, so Find still gives the plain ones; only Format
// lengthens them.
Catalogue Catalogue::Pseudo() const {
    Catalogue c = *this;
    c.language_ = "Pseudo";
    c.pseudo_ = true;
    return c;
}

std::set<int> ArgumentsOf(std::string_view text) {
    std::set<int> found;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') continue;
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        int n = 0;
        const auto [end, ec] = std::from_chars(text.data() + i + 1, text.data() + text.size(), n);
        // A number counts only when '}' or ':' follows it, and the bounds test comes first because
        // "{0" may end the text.
        if (ec == std::errc() && end < text.data() + text.size() && (*end == '}' || *end == ':')) found.insert(n);
    }
    return found;
}

std::string TextRefusal(std::string_view text) {
    if (CodePoints(text) > kMaxCatalogueText) return fmt::format("is longer than {} characters", kMaxCatalogueText);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') continue;
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        const size_t close = text.find('}', i + 1);
        if (close == std::string_view::npos) break;  // not a placeholder: formatting refuses it
        const std::string_view field = text.substr(i + 1, close - i - 1);
        // In "{0:{1}}" the first '}' closes the field as "0:{1", whose inner brace shows a width
        // known only when formatting, out of WidestNumber's reach.
        if (field.find('{') != std::string_view::npos) return "a placeholder takes its width or precision from an argument";
        if (const size_t colon = field.find(':');
            colon != std::string_view::npos && WidestNumber(field.substr(colon + 1)) > kMaxFormatWidth)
            return fmt::format("a placeholder asks for a width or precision over {}", kMaxFormatWidth);
        i = close;
    }
    return {};
}

std::string PseudoText(std::string_view text) {
    static constexpr std::string_view kFiller = " lorem ipsum dolor sit amet consectetur adipiscing elit";
    // Rounded, with at least one character added: "Play" has 4, 0.4 of that is 1.6, so 2 are added
    // and the result is "[Play l]".
    const auto extra = static_cast<size_t>(std::max(1.0, std::round(0.4 * static_cast<double>(CodePoints(text)))));
    std::string out = "[";
    out += text;
    for (size_t i = 0; i < extra; ++i) out += kFiller[i % kFiller.size()];
    out += "]";
    return out;
}

}  // namespace engine
