/*
 * Splits plain-text sources into statements and converts their words on demand. ReadStatements
 * cuts each line into a keyword, plain words and named values without judging what they mean, and
 * gives each piece its file and line. Whoever uses a statement then asks for words or names and
 * converts them, and a missing or malformed one throws with the place it was written. Unknown
 * names pass unnoticed unless AllowOnly is called.
 */
#include "bake/pipeline/source_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace Bake {
namespace {

template <class Value, class... Base>
bool ParseWhole(std::string_view text, Value& value, Base... base) {
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // is checked too: "12px" would otherwise pass as 12.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

float SourceValue::Number() const {
    float value = 0;
    // from_chars also reads "inf" and "nan", which are refused here.
    if (!ParseWhole(text_, value) || !std::isfinite(value)) Fail("\"" + text_ + "\" is not a number");
    return value;
}

int SourceValue::Integer() const {
    int value = 0;
    if (!ParseWhole(text_, value)) Fail("\"" + text_ + "\" is not a whole number");
    return value;
}

std::uint32_t SourceValue::Colour() const {
    std::uint32_t value = 0;
    // Without the check on the length, "#fff" would pass as 0x000fff.
    if (text_.size() != 7 || text_[0] != '#' || !ParseWhole(std::string_view(text_).substr(1), value, 16)) {
        Fail("\"" + text_ + "\" is not a colour like #80c040");
    }
    return value;
}

std::vector<SourceValue> SourceValue::Split() const {
    std::vector<SourceValue> parts;
    std::istringstream stream(text_);
    // A final comma adds no value: "1,2," gives two and empty text none, but "1,,2" gives three,
    // with an empty one in the middle.
    for (std::string part; std::getline(stream, part, ',');) parts.emplace_back(part, file_, line_);
    return parts;
}

const SourceValue& Statement::Word(std::size_t index) const {
    if (index >= words.size()) Fail(keyword.Text() + " needs at least " + std::to_string(index + 1) + " value(s)");
    return words[index];
}

const SourceValue& Statement::Named(std::string_view name) const {
    const auto found = named.find(name);
    if (found == named.end()) Fail(keyword.Text() + " needs " + std::string(name) + "=");
    return found->second;
}

void Statement::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const auto& [name, value] : named) {
        if (std::ranges::find(names, name) == names.end()) Fail(keyword.Text() + " has no " + name + "=");
    }
}

std::vector<Statement> ReadStatements(const Path& file) {
    std::vector<Statement> statements;
    std::istringstream lines(ReadFile(file));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word.starts_with('#')) continue;
        Statement statement{.keyword = {word, file, number}};
        // Past the keyword only a lone "#" ends the statement, so that colour=#c0c8d0 stays whole.
        while (words >> word && word != "#") {
            const std::size_t equals = word.find('=');
            if (equals == std::string::npos) {
                statement.words.emplace_back(word, file, number);
            } else if (!statement.named.try_emplace(word.substr(0, equals), word.substr(equals + 1), file, number)
                            .second) {
                statement.Fail(word.substr(0, equals) + "= is given twice");
            }
        }
        statements.push_back(std::move(statement));
    }
    return statements;
}

}  // namespace Bake
