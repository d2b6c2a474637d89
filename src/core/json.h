// A small, lenient JSON reader. The tree and its strings live in the document's arena and die with it.
#pragma once

#include <cstdio>
#include <optional>

#include "core/block_allocator.h"

enum json_type { JSON_NULL, JSON_OBJECT, JSON_ARRAY, JSON_STRING, JSON_INT, JSON_FLOAT, JSON_BOOL };

struct json_value {
    json_value* parent;
    json_value* next_sibling;
    json_value* first_child;
    json_value* last_child;
    const char* name;  // null for the root and for elements of arrays
    union {
        const char* string_value;
        int int_value;  // also 0 or 1 for JSON_BOOL
        float float_value;
    };
    json_type type;

    // The first member of that name, or null.
    const json_value* find(const char* memberName) const;
    // The same, but null also when that member has another type.
    const json_value* find(const char* memberName, json_type wanted) const;

    // Members by type; nothing when absent or of another type. The two number forms accept each other.
    const char* FindString(const char* memberName) const;
    std::optional<int> FindInt(const char* memberName) const;
    std::optional<float> FindFloat(const char* memberName) const;

    // `for (const json_value& child : value)` walks the members or elements; other types have none.
    struct Iterator {
        const json_value* node;
        const json_value& operator*() const { return *node; }
        void operator++() { node = node->next_sibling; }
        bool operator==(const Iterator&) const = default;
    };
    Iterator begin() const { return {first_child}; }
    Iterator end() const { return {nullptr}; }
};

struct JsonError {
    const char* position = nullptr;
    const char* description = nullptr;  // stays null for a blank text
    int line = 0;
};

// Parses zero-terminated text, unescaping its strings where they stand. Commas and colons are optional.
json_value* json_parse(char* text, JsonError& error, block_allocator& arena);

class JsonDocument {
public:
    using FileOpener = FILE* (*)(const char* path, const char* mode);

    // Both log what is wrong, with the line of the text it stands on, and answer false. Tabs and line breaks are
    // dropped first, even inside strings. The game passes android_fopen as the opener.
    bool parse(const char* path, FileOpener open = std::fopen);
    bool parseFromData(const char* data, long length) { return Parse(data, length, nullptr); }

    // Null unless the last parse succeeded.
    const json_value* root() const { return root_; }

private:
    bool Parse(const char* data, long length, const char* path);

    block_allocator arena_{1024};
    json_value* root_ = nullptr;
};
