// The plain-text form of the sources in content/: one statement a line, such as
//
//     weapon axe size=1.2 colour=#c0c8d0    # a comment starts at a "#" that stands alone
//
// that is, a keyword, then words and named values in any order. Every complaint names the file and the line.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <vector>

#include "bake/pipeline/files.h"

namespace Bake {

// One word of a statement, or the value of one of its names.
class SourceValue {
public:
    SourceValue(std::string text, Path file, int line) : text_(std::move(text)), file_(std::move(file)), line_(line) {}

    const std::string& Text() const { return text_; }
    float Number() const;
    int Integer() const;
    std::uint32_t Colour() const;            // "#rrggbb" as 0xrrggbb.
    std::vector<SourceValue> Split() const;  // "1,2,3" as three values.

    // The row of `table` whose `name` field is this word.
    template <class Table>
    const auto& OneOf(const Table& table) const {
        std::string known;
        for (const auto& row : table) {
            if (row.name == text_) return row;
            known += (known.empty() ? "" : ", ") + std::string(row.name);
        }
        Fail("\"" + text_ + "\" is not one of: " + known);
    }

    [[noreturn]] void Fail(const std::string& fault) const { throw BakeError(file_, line_, fault); }

private:
    std::string text_;
    Path file_;
    int line_;
};

struct Statement {
    SourceValue keyword;
    std::vector<SourceValue> words;
    std::map<std::string, SourceValue, std::less<>> named;

    // These fail when there is no such word or name.
    const SourceValue& Word(std::size_t index) const;
    const SourceValue& Named(std::string_view name) const;

    bool Has(std::string_view name) const { return named.contains(name); }
    float Number(std::string_view name, float fallback) const { return Has(name) ? Named(name).Number() : fallback; }
    // Catches misspelt names, which would otherwise be ignored.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    [[noreturn]] void Fail(const std::string& fault) const { keyword.Fail(fault); }
};

std::vector<Statement> ReadStatements(const Path& file);

}  // namespace Bake
