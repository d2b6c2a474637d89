/*
 * Feeds small texts to the JSON parser and inspects either the tree it builds or the complaint it
 * logs. Parse covers text in memory, and one test also goes through a real file to compare the two
 * routes. The failure cases count log lines, so a mistake that is reported twice fails just like
 * one that is not reported at all.
 */
#include "core/json.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "support/log_capture.h"

namespace {

bool Parse(JsonDocument& document, std::string_view text) {
    return document.parseFromData(text.data(), std::ssize(text));
}

TEST(Json, BuildsTheTreeInDocumentOrderWithOrWithoutPunctuation) {
    JsonDocument document;
    // The gaps around -1 lack both colon and comma. The value of s holds a raw tab, which is
    // dropped, and an escape that becomes two UTF-8 bytes. The exponent of big overflows to
    // infinity instead of failing.
    ASSERT_TRUE(Parse(document, R"({"a" -1 "b": [true, null, 2.5e1], "a": 2, "s": "x)"
                                "\t"
                                R"(\u00e9\n", "big": 1e999999999999})"));
    const json_value& root = *document.root();
    // With a duplicate name the first member wins, so this is -1 and not 2.
    EXPECT_EQ(root.FindInt("a"), -1);
    EXPECT_STREQ(root.FindString("s"), "x\xC3\xA9\n");
    EXPECT_EQ(root.FindFloat("big"), INFINITY);
    EXPECT_EQ(root.FindString("a"), nullptr);

    const json_value& list = *root.find("b", JSON_ARRAY);
    std::vector<json_type> types;
    for (const json_value& element : list) types.push_back(element.type);
    EXPECT_EQ(types, (std::vector{JSON_BOOL, JSON_NULL, JSON_FLOAT}));
    EXPECT_FLOAT_EQ(list.last_child->float_value, 25);
    EXPECT_EQ(list.find("a"), nullptr);
}

TEST(Json, EachMistakeGivesItsOwnLogLine) {
    // Text that ends inside a string counts as an unclosed object, but text that ends inside an
    // escape is blamed on the escape. 2147483648 is one above INT_MAX, and a bare 7 is refused
    // because it stands outside any object or array.
    constexpr std::pair<const char*, const char*> kCases[] = {
        {"[1,2]]", "Mismatch closing"},
        {"[1}", "Mismatch closing"},
        {"[12", "Not all objects"},
        {R"(["open)", "Not all objects"},
        {"{}{}", "Second root"},
        {"[12a]", "Bad integer"},
        {"[2147483648]", "Bad integer"},
        {"[1.5x]", "Bad float"},
        {"[nul]", "Unknown identifier"},
        {R"(["\q"])", "Unrecognized escape"},
        {R"(["\)", "Unrecognized escape"},
        {R"(["\u12)", "Bad unicode"},
        {"[\"\x01\"]", "Control characters"},
        {"[1 : 2]", "Unexcepted character"},
        {"7", "Unexcepted character"},
    };
    for (const auto& [text, complaint] : kCases) {
        const Testing::LogCapture log;
        JsonDocument document;
        EXPECT_FALSE(Parse(document, text)) << text;
        EXPECT_EQ(log.Count(complaint), 1) << text;
    }
    JsonDocument blank;
    EXPECT_FALSE(Parse(blank, "  "));
}

TEST(Json, AMistakeNamesTheLineOfTheFileItStandsOn) {
    // A carriage return with its line feed counts as one line end, so the third case gives 3. A
    // text that stops too early is reported on its last line.
    constexpr struct {
        std::string_view text;
        int line;
    } kCases[] = {
        {"[1,2]]", 1},
        {"{\n  \"a\": \"one\\ntwo\",\n  ]\n}", 3},  // the escaped line feed on line 2 ends no line
        {"{\r\n\t\"a\": 1,\r\n\t\"b\": [1}\r\n}\r\n", 3},
        {"[1,\n2", 2},
    };
    // The process id keeps test processes running side by side from overwriting each other's file.
    const std::string path = testing::TempDir() + "json_lines_" + std::to_string(getpid()) + ".json";
    for (const auto& [text, line] : kCases) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);

        const Testing::LogCapture log;
        JsonDocument fromData, fromFile;
        EXPECT_FALSE(Parse(fromData, text));
        EXPECT_FALSE(fromFile.parse(path.c_str()));
        const std::string said = "Error at line " + std::to_string(line) + ":";
        // One report comes from each route, and only the one from the file carries the path.
        EXPECT_EQ(log.Count(said), 2) << text;
        EXPECT_EQ(log.Count(path + ": " + said), 1) << text;
    }
    std::remove(path.c_str());
}

TEST(Json, DeepNestingCostsNoStack) {
    JsonDocument document;
    // Building the tree and destroying it at the end of the test both have to manage without a
    // call per level.
    EXPECT_TRUE(Parse(document, std::string(200'000, '[') + std::string(200'000, ']')));
}

}  // namespace
