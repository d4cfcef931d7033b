/*
 * Converts between JSON text and the Json variant, with nlohmann's ordered document in between.
 * Parse lets the library read the text, then FromDocument copies the tree into Json values. Dump
 * first tries JsonWriter::WritePlainly, which appends straight to a string, and builds a document
 * only when that gives up. Both routes must give the same text for the same value, so a change to
 * one has to be matched in the other. The Get overloads never convert in silence: they refuse what
 * does not fit.
 */
#include "engine/core/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace Engine {

namespace {

using Document = nlohmann::ordered_json;

/// Far beyond any record of ours, and far below what would exhaust the stack.
constexpr int MaxDepth = 64;

// Calls itself for each nested value, so the depth limit that Parse enforces beforehand also
// bounds this recursion.
Json FromDocument(const Document& document) {
    if (document.is_object()) {
        Json::Object members;
        for (const auto& member : document.items()) {
            members.emplace_back(member.key(), FromDocument(member.value()));
        }
        return members;
    }
    if (document.is_array()) {
        Json::Array items;
        std::ranges::transform(document, std::back_inserter(items), FromDocument);
        return items;
    }
    if (document.is_number()) {
        // Json holds whole numbers as signed 64-bit values. An unsigned one above that range, such
        // as 9223372036854775808, becomes a double and may lose its last digits instead of
        // wrapping to a negative.
        const bool isHuge =
            document.is_number_unsigned() && !std::in_range<std::int64_t>(document.get<std::uint64_t>());
        return document.is_number_float() || isHuge ? Json(document.get<double>())
                                                    : Json(document.get<std::int64_t>());
    }
    if (document.is_string()) {
        return document.get<std::string>();
    }
    return document.is_boolean() ? Json(document.get<bool>()) : Json();
}

// No conversion between kinds takes place, and `out` is written only on a match, which is what
// lets the Get overloads leave it alone on failure.
template <class T, class Variant> bool GetExactly(const Variant& value, T& out) {
    const T* held = std::get_if<T>(&value);
    if (held) {
        out = *held;
    }
    return held != nullptr;
}

} // namespace

struct JsonWriter {
    static Document Write(const Json& json) { return std::visit(JsonWriter(), json.value); }

    /// Appends what the document would write of the value, without building one, where that is plain: null,
    /// truth, whole numbers, texts of ASCII, and the arrays and objects of those whose keys are each given
    /// once. False, with `out` partly written, for anything else, which the document writes.
    static bool WritePlainly(const Json& json, std::string& out) {
        return std::visit([&](const auto& held) { return Plainly(held, out); }, json.value);
    }

    static bool Plainly(std::monostate, std::string& out) {
        out += "null";
        return true;
    }
    static bool Plainly(bool flag, std::string& out) {
        out += flag ? "true" : "false";
        return true;
    }
    static bool Plainly(std::int64_t number, std::string& out) {
        // The longest 64-bit number takes 20 characters with its sign, so the conversion always
        // fits and its error needs no check.
        std::array<char, 24> digits{};
        const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number);
        out.append(digits.data(), written.ptr);
        return true;
    }
    // A double anywhere inside makes the whole value go through the document, which picks the
    // digits and writes null for one that is not finite.
    static bool Plainly(double, std::string&) { return false; }
    static bool Plainly(const std::string& text, std::string& out) {
        constexpr std::string_view Hex = "0123456789abcdef";
        out += '"';
        for (const char c : text) {
            // Plain char may be signed; without the cast, bytes from 0x80 up could be negative and
            // slip past the next test.
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= 0x80) {
                return false; // The document checks the UTF-8 and mends what is broken.
            }
            switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (byte < 0x20) {
                    out += "\\u00";
                    out += Hex[byte >> 4];
                    out += Hex[byte & 15];
                } else {
                    out += c;
                }
            }
        }
        out += '"';
        return true;
    }
    static bool Plainly(const Json::Array& items, std::string& out) {
        out += '[';
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) {
                out += ',';
            }
            if (!WritePlainly(items[i], out)) {
                return false;
            }
        }
        out += ']';
        return true;
    }
    static bool Plainly(const Json::Object& members, std::string& out) {
        // A key given twice keeps its first place and its last value in the document.
        constexpr std::size_t FewMembers = 16;
        // Each key is compared with all before it, which grows with the square of the count.
        // Sixteen members need at most 120 comparisons; larger objects are left to the document.
        if (members.size() > FewMembers) {
            return false;
        }
        out += '{';
        for (std::size_t i = 0; i < members.size(); ++i) {
            const auto& [key, member] = members[i];
            for (std::size_t j = 0; j < i; ++j) {
                if (members[j].first == key) {
                    return false;
                }
            }
            if (i > 0) {
                out += ',';
            }
            if (!Plainly(key, out)) {
                return false;
            }
            out += ':';
            if (!WritePlainly(member, out)) {
                return false;
            }
        }
        out += '}';
        return true;
    }

    Document operator()(std::monostate) const { return nullptr; }
    Document operator()(const Json::Array& items) const {
        // Made an array explicitly, because a default document is null and an empty array would
        // then be written as "null" instead of "[]".
        Document document = Document::array();
        document.get_ref<Document::array_t&>().reserve(items.size());
        std::ranges::transform(items, std::back_inserter(document), Write);
        return document;
    }
    Document operator()(const Json::Object& members) const {
        // Room for every member at once: growing an ordered object one member at a time copies each one
        // already in it, as its keys are constant.
        Document document = Document::object();
        document.get_ref<Document::object_t&>().reserve(members.size());
        for (const auto& [key, member] : members) {
            document[key] = Write(member);
        }
        return document;
    }
    // Takes the kinds without an overload of their own: truth values, both number kinds and
    // strings.
    template <class Scalar> Document operator()(const Scalar& scalar) const { return scalar; }
};

std::optional<Json> Json::Parse(std::string_view text) {
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Document::parse_event_t, Document&) {
        // Returning false makes the library drop that piece but read on, so the flag is needed to
        // remember that something was dropped. Once set, it stays set and everything after is
        // dropped too.
        tooDeep = tooDeep || depth > MaxDepth;
        return !tooDeep;
    };
    // The last argument turns exceptions off; malformed text comes back as a discarded document
    // instead.
    const Document document = Document::parse(text, watchDepth, false);
    if (tooDeep || document.is_discarded()) {
        return std::nullopt;
    }
    return FromDocument(document);
}

std::string Json::Dump() const {
    // A journal's line and a command's record are plain, and written often: building the document for them
    // took most of their writing.
    if (std::string plain; JsonWriter::WritePlainly(*this, plain)) {
        return plain;
    }
    // What the plain attempt wrote so far is abandoned. -1 keeps the text on one line, false
    // leaves characters beyond ASCII unescaped, and `replace` puts a substitute character for
    // broken UTF-8, where the default would throw.
    return JsonWriter::Write(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

const Json* Json::Find(std::string_view key) const {
    const Object* members = AsObject();
    if (!members) {
        return nullptr;
    }
    // A linear search, meant for small objects; if a key occurs twice, the first one counts. The
    // pointer returned leads into this value, and a later Set that adds a member may leave it
    // dangling.
    const auto found = std::ranges::find(*members, key, &Object::value_type::first);
    return found == members->end() ? nullptr : &found->second;
}

void Json::Set(std::string_view key, Json member) {
    // `emplace` destroys whatever was held before. `member` is taken by value, so a copy of a part
    // of this same value stays intact through that.
    Object& members = AsObject() ? std::get<Object>(value) : value.emplace<Object>();
    const auto found = std::ranges::find(members, key, &Object::value_type::first);
    if (found == members.end()) {
        members.emplace_back(key, std::move(member));
    } else {
        found->second = std::move(member);
    }
}

bool Json::Get(bool& out) const {
    return GetExactly(value, out);
}

bool Json::Get(std::int64_t& out) const {
    return GetExactly(value, out);
}

bool Json::Get(std::string& out) const {
    return GetExactly(value, out);
}

bool Json::Get(int& out) const {
    std::int64_t wide = 0;
    // Goes through the 64-bit overload, so 3000000000 is refused rather than cut down. A number
    // held as a double is refused too, even 3.0.
    if (!Get(wide) || !std::in_range<int>(wide)) {
        return false;
    }
    out = static_cast<int>(wide);
    return true;
}

bool Json::Get(double& out) const {
    // Whole numbers are held apart from doubles, so a 0 among fractions has to be accepted here.
    // Those beyond 2^53 may be rounded.
    if (std::int64_t whole = 0; Get(whole)) {
        out = static_cast<double>(whole);
        return true;
    }
    return GetExactly(value, out);
}

bool Json::Get(float& out) const {
    double wide = 0;
    // Checked before the cast, since converting a double outside float's range is undefined: 1e39
    // is refused. Lost precision is accepted.
    if (!Get(wide) || std::abs(wide) > static_cast<double>(std::numeric_limits<float>::max())) {
        return false;
    }
    out = static_cast<float>(wide);
    return true;
}

} // namespace Engine
