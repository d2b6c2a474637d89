/*
 * Turns JSON text into a tree of json_value nodes in one forward pass, then answers lookups on it.
 * JsonDocument copies its input into its arena without tabs and line breaks, and the parser
 * unescapes and terminates strings inside that copy, so names and strings point into it. The
 * parser tracks the innermost open container and a name waiting for its value; a new node takes
 * both as its parent and name. A failure leaves no root and a description, while blank text leaves
 * neither.
 */
#include "core/json.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "core/fast_math.h"
#include "core/log.h"

namespace {

constexpr char kUnexpectedCharacter[] = "Unexcepted character";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Consumes a leading sign and answers whether it was a minus.
bool TakeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative;
}

template <class Fold>
void TakeDigits(std::string_view& text, Fold fold) {
    for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1)) fold(text.front() - '0');
}

// Builds the value digit by digit: 12.5e1 gives 12, then 12.5, then 125 after multiplying by a
// power of 10. Text left over at the end makes the whole token fail.
std::optional<float> ParseFloat(std::string_view text) {
    // Beyond this every float has long overflowed or vanished.
    constexpr int kLargestExponent = 100;

    const bool negative = TakeSign(text);
    float value = 0;
    TakeDigits(text, [&](int digit) { value = value * 10 + static_cast<float>(digit); });
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        float weight = 0.1f;
        TakeDigits(text, [&](int digit) {
            value += static_cast<float>(digit) * weight;
            weight *= 0.1f;
        });
    }
    if (text.starts_with('e') || text.starts_with('E')) {
        text.remove_prefix(1);
        const bool divide = TakeSign(text);
        int exponent = 0;
        TakeDigits(text, [&](int digit) { exponent = std::min(exponent * 10 + digit, kLargestExponent); });
        float power = 1;
        for (int i = 0; i < exponent; ++i) power *= 10;
        // Zero is left alone, since 0e99 would otherwise be 0 times infinity, which is not a
        // number.
        if (value != 0) value = divide ? value / power : value * power;
    }
    if (!text.empty()) return std::nullopt;
    return negative ? -value : value;
}

// Reads all of `text` as one integer that fits T.
template <class T>
std::optional<T> ParseInteger(std::string_view text, int base) {
    T value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The first test refuses a value that is too large, such as 3000000000 for an int, the second
    // trailing text, as in 12x.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// Writes one to three bytes, enough for the four hex digits of an escape: 0x20AC becomes E2 82 AC.
char* AppendUtf8(char* out, unsigned code) {
    if (code < 0x80) {
        *out++ = static_cast<char>(code);
        return out;
    }
    if (code < 0x800) {
        *out++ = static_cast<char>(0xC0 | code >> 6);
    } else {
        *out++ = static_cast<char>(0xE0 | code >> 12);
        *out++ = static_cast<char>(0x80 | (code >> 6 & 0x3F));
    }
    *out++ = static_cast<char>(0x80 | (code & 0x3F));
    return out;
}

// One pass and no recursion, so that nesting depth costs no stack. Each step answers false once it has failed.
class Parser {
public:
    Parser(char* text, JsonError& error, block_allocator& arena) : at_(text), error_(error), arena_(arena) {}

    json_value* Run() {
        while (*at_) {
            if (!Step()) return nullptr;
        }
        if (!open_) return root_;
        Fail("Not all objects/arrays have been properly closed");
        return nullptr;
    }

private:
    bool Step() {
        switch (*at_) {
        // Only a real line feed ends a line of the file: an escaped one inside a string is part of its value.
        case '\n': ++line_; return Skip();
        case ' ':
        case '\t':
        case '\r': return Skip();
        case '{': return Open(JSON_OBJECT);
        case '[': return Open(JSON_ARRAY);
        case '}': return Close(JSON_OBJECT);
        case ']': return Close(JSON_ARRAY);
        }
        // The root must be a container, so outside one a bare value or a comma is refused.
        if (!open_) return Fail(kUnexpectedCharacter);
        switch (*at_) {
        case ',': return Skip();
        case ':': return open_->type == JSON_OBJECT ? Skip() : Fail(kUnexpectedCharacter);
        case '"': return String();
        case 't':
        case 'f':
        case 'n': return Word();
        default: return *at_ == '-' || IsDigit(*at_) ? Number() : Fail(kUnexpectedCharacter);
        }
    }

    bool Open(json_type type) {
        if (!open_ && root_) return Fail("Second root. Only one root allowed");
        // Add runs before the assignment, so the new container still gets the enclosing one as its
        // parent.
        open_ = &Add(type);
        if (!root_) root_ = open_;
        return Skip();
    }

    bool Close(json_type type) {
        if (!open_ || open_->type != type) return Fail("Mismatch closing brace/bracket");
        // Closing the root leaves this null, which is how Open recognises a second root.
        open_ = open_->parent;
        return Skip();
    }

    bool String() {
        char* const text = ++at_;
        char* out = text;
        while (*at_ != '"') {
            if (*at_ == '\0') return true;  // Run() reports the container that is still open
            // Without the cast, the bytes of UTF-8 text from 0x80 up would be negative where char
            // is signed, and be refused here.
            if (static_cast<unsigned char>(*at_) < 0x20) return Fail("Control characters not allowed in strings");
            if (*at_ != '\\') {
                *out++ = *at_++;
            } else if (!Unescape(out)) {
                return false;
            }
        }
        // Without escapes the terminator replaces the closing quote itself, and with them it falls
        // earlier; the text still to be read stays untouched.
        ++at_;
        *out = '\0';

        // In an object, a string becomes the name when none is waiting, and the next value takes
        // it: in {"a" "b"}, a names the string b.
        if (open_->type == JSON_OBJECT && !pendingName_) {
            pendingName_ = text;
        } else {
            Add(JSON_STRING).string_value = text;
        }
        return true;
    }

    bool Unescape(char*& out) {
        // The two strings match by position: n and the line feed are both at index 5.
        constexpr std::string_view kEscapes = "\"/\\bfnrt";
        constexpr std::string_view kMeanings = "\"/\\\b\f\n\r\t";
        constexpr size_t kHexDigits = 4;

        if (const size_t index = kEscapes.find(at_[1]); index != kEscapes.npos) {
            *out++ = kMeanings[index];
            at_ += 2;
            return true;
        }
        if (at_[1] != 'u') return Fail("Unrecognized escape sequence");
        // Bounded, so that a text ending inside the escape is not read beyond its terminator; the
        // test below then refuses it.
        const std::string_view digits(at_ + 2, strnlen(at_ + 2, kHexDigits));
        const auto code = ParseInteger<unsigned>(digits, 16);
        if (!code || digits.size() < kHexDigits) return Fail("Bad unicode codepoint");
        out = AppendUtf8(out, *code);
        at_ += 2 + kHexDigits;
        return true;
    }

    bool Number() {
        // The token runs to the next separator or the end of the text. A point or exponent makes
        // it a float, so 7.0 is JSON_FLOAT and 7 is JSON_INT.
        const std::string_view token(at_, std::strcspn(at_, " \t\r\n,]}"));
        if (token.find_first_of(".eE") != token.npos) {
            const auto value = ParseFloat(token);
            if (!value) return Fail("Bad float number");
            Add(JSON_FLOAT).float_value = *value;
        } else {
            const auto value = ParseInteger<int>(token, 10);
            if (!value) return Fail("Bad integer number");
            Add(JSON_INT).int_value = *value;
        }
        return Skip(token.size());
    }

    bool Word() {
        static constexpr struct {
            std::string_view text;
            json_type type;
            int value;
        } kWords[] = {{"true", JSON_BOOL, 1}, {"false", JSON_BOOL, 0}, {"null", JSON_NULL, 0}};

        for (const auto& word : kWords) {
            // Only the beginning is compared: truex adds a true here, and the x fails at the next
            // step.
            if (std::strncmp(at_, word.text.data(), word.text.size()) != 0) continue;
            Add(word.type).int_value = word.value;
            return Skip(word.text.size());
        }
        return Fail("Unknown identifier");
    }

    json_value& Add(json_type type) {
        auto* value = new (arena_.malloc(sizeof(json_value)))
            json_value{.parent = open_, .name = std::exchange(pendingName_, nullptr), .type = type};
        // Appending through last_child keeps siblings in the order of the text without walking the
        // list.
        if (open_) {
            (open_->last_child ? open_->last_child->next_sibling : open_->first_child) = value;
            open_->last_child = value;
        }
        return *value;
    }

    bool Skip(size_t count = 1) {
        at_ += count;
        return true;
    }

    // The line counts the feeds in the text the parser was given; JsonDocument has removed those
    // and works out its own.
    bool Fail(const char* description) {
        error_ = {at_, description, line_};
        return false;
    }

    char* at_;
    JsonError& error_;
    block_allocator& arena_;
    json_value* root_ = nullptr;
    json_value* open_ = nullptr;
    const char* pendingName_ = nullptr;
    int line_ = 1;
};

// Tabs and line breaks go before parsing, even inside strings and tokens, so that a value broken over lines or
// padded with tabs reads as it always has.
bool IsDroppedBeforeParsing(char c) { return c == '\t' || c == '\n' || c == '\r'; }

// The line of `data` on which its `kept`-th byte that survives the dropping stands. The parser never sees the line
// feeds, so the line a map maker needs is counted here, in the file as written: real line feeds only, which also
// suits CR LF line ends.
int LineOfKeptByte(std::string_view data, size_t kept) {
    // With a brace, a line feed, a tab and a digit, kept byte 1 is the digit: the brace lowers the
    // count to 0, the line feed raises the line to 2, and the tab is passed over.
    int line = 1;
    for (const char c : data) {
        if (c == '\n') {
            ++line;
        } else if (!IsDroppedBeforeParsing(c) && kept-- == 0) {
            break;
        }
    }
    return line;
}

}  // namespace

const json_value* json_value::find(const char* memberName) const {
    for (const json_value& child : *this) {
        if (child.name && std::strcmp(child.name, memberName) == 0) return &child;
    }
    return nullptr;
}

// Looks just at the first member of that name: a later one of the wanted type is not found.
const json_value* json_value::find(const char* memberName, json_type wanted) const {
    const json_value* member = find(memberName);
    return member && member->type == wanted ? member : nullptr;
}

const char* json_value::FindString(const char* memberName) const {
    const json_value* member = find(memberName, JSON_STRING);
    return member ? member->string_value : nullptr;
}

std::optional<int> json_value::FindInt(const char* memberName) const {
    if (const json_value* member = find(memberName, JSON_INT)) return member->int_value;
    // 2.9 gives 2 and -2.9 gives -2; a value beyond the range of int gives the nearest limit.
    if (const json_value* member = find(memberName, JSON_FLOAT)) return TruncateToInt(member->float_value);
    return std::nullopt;
}

std::optional<float> json_value::FindFloat(const char* memberName) const {
    if (const json_value* member = find(memberName, JSON_FLOAT)) return member->float_value;
    if (const json_value* member = find(memberName, JSON_INT)) return static_cast<float>(member->int_value);
    return std::nullopt;
}

json_value* json_parse(char* text, JsonError& error, block_allocator& arena) {
    return Parser(text, error, arena).Run();
}

bool JsonDocument::parse(const char* path, FileOpener open) {
    // Cleared before opening, so that a missing file does not leave the tree of the last parse as
    // the root.
    root_ = nullptr;
    const std::unique_ptr<FILE, int (*)(FILE*)> file(open(path, "rb"), std::fclose);
    if (!file) {
        Log("Can't open %s\n", path);
        return false;
    }
    std::string text;
    char chunk[4096];
    while (const size_t count = std::fread(chunk, 1, sizeof chunk, file.get())) text.append(chunk, count);
    return Parse(text.data(), static_cast<long>(text.size()), path);
}

bool JsonDocument::Parse(const char* data, long length, const char* path) {
    JsonError error;
    root_ = nullptr;
    if (data && length > 0) {
        auto* text = static_cast<char*>(arena_.malloc(length + 1));
        *std::copy_if(data, data + length, text, [](char c) { return !IsDroppedBeforeParsing(c); }) = '\0';
        root_ = json_parse(text, error, arena_);
        if (error.description) {
            // The copy holds just the kept bytes, and unescaping shifts no unread text, so this
            // distance is the number of kept bytes before the slip.
            const auto offset = static_cast<size_t>(error.position - text);
            error.line = LineOfKeptByte({data, static_cast<size_t>(length)}, offset);
        }
    }
    // One line that names the file, the line of the slip as the file is written, and a little of the text after it:
    // enough to find the slip, where the whole rest of the document would bury it.
    if (error.description) {
        const std::string source = path ? path + std::string(": ") : "";
        Log("%sError at line %d: %s, near: %.60s", source.c_str(), error.line, error.description, error.position);
    } else if (!root_ && path) {
        // parseFromData passes no path, so blank data fails there without a message.
        Log("%s is empty", path);
    }
    return root_ != nullptr;
}
