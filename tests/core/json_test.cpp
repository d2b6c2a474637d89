#include "core/json.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/log_capture.h"

namespace {

bool Parse(JsonDocument& document, std::string_view text) {
    return document.parseFromData(text.data(), std::ssize(text));
}

TEST(Json, BuildsTheTreeInDocumentOrderWithOrWithoutPunctuation) {
    JsonDocument document;
    ASSERT_TRUE(Parse(document, R"({"a" -1 "b": [true, null, 2.5e1], "a": 2, "s": "x)"
                                "\t"
                                R"(\u00e9\n", "big": 1e999999999999})"));
    const json_value& root = *document.root();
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

TEST(Json, DeepNestingCostsNoStack) {
    JsonDocument document;
    EXPECT_TRUE(Parse(document, std::string(200'000, '[') + std::string(200'000, ']')));
}

}  // namespace
