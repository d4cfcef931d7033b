/*
 * Holds Json to the texts it writes, the texts it refuses and the numbers it hands out. Written
 * text is compared character by character, and nlohmann's ordered_json serves as a second judge of
 * the expected texts. The tests share no state.
 */
#include "engine/core/Json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>

using Engine::Json;

TEST(Json, SurvivesBeingWrittenAndReadInItsOrder) {
    Json record = Json::Object{{"z", 3}, {"text", "a \"b\"\n"}, {"at", Json::Array{1.5, true, Json()}}};
    // A member that exists changes in place, so z stays first; a new one goes to the end.
    record.Set("z", 4);
    record.Set("a", Json::Object{});

    EXPECT_EQ(record.Dump(), R"({"z":4,"text":"a \"b\"\n","at":[1.5,true,null],"a":{}})");
    EXPECT_EQ(Json::Parse(record.Dump()), record);
    EXPECT_TRUE(Json::Parse(Json("\xff").Dump())) << "bad UTF-8 must not spoil the text";
}

TEST(Json, WritesEachKindOfValueAsTheDocumentDoes) {
    // The plain ones are written without building a document, and must come out as it writes them.
    const auto lettered = [](int members) { // {"a":1,"b":2,...}: past 16 members, the document writes it.
        Json::Object object;
        std::string text = "{";
        for (int i = 0; i < members; ++i) {
            const std::string key(1, static_cast<char>('a' + i));
            object.emplace_back(key, i + 1);
            text += (i > 0 ? ",\"" : "\"") + key + "\":" + std::to_string(i + 1);
        }
        return std::pair{Json(std::move(object)), text + "}"};
    };
    // The least integer is written as a subtraction because its digits alone do not fit a signed
    // literal. The string with a zero byte needs its length, or it would end after the "a". Of two
    // equal keys the first keeps its place and the last gives the value.
    const std::vector<std::pair<Json, std::string>> cases{
        {Json(), "null"},
        {Json(false), "false"},
        {Json(std::int64_t{-9223372036854775807} - 1), "-9223372036854775808"},
        {Json(std::numeric_limits<std::int64_t>::max()), "9223372036854775807"},
        {Json(0), "0"},
        {Json(std::string("a\0b", 3)), "\"a\\u0000b\""},
        {Json(std::string("q\"\\/\b\f\n\r\t\x01\x1f\x7f ~")),
         "\"q\\\"\\\\/\\b\\f\\n\\r\\t\\u0001\\u001f\x7f ~\""},
        {Json(Json::Array{}), "[]"},
        {Json(Json::Object{}), "{}"},
        {Json(Json::Object{{"a\n", Json::Array{1, "x", Json::Object{}, Json()}}, {"b", true}}),
         R"({"a\n":[1,"x",{},null],"b":true})"},
        lettered(16),
        // Those that the document writes.
        lettered(17),
        {Json(Json::Array{1, 0.25, -2.0}), "[1,0.25,-2.0]"},
        {Json(Json::Array{Json(std::numeric_limits<double>::infinity())}), "[null]"},
        {Json("\xc3\xa9t\xc3\xa9"), "\"\xc3\xa9t\xc3\xa9\""},
        {Json(Json::Object{{"a", 1}, {"b", 2}, {"a", 3}}), R"({"a":3,"b":2})"},
        {Json(Json::Object{{"k", "\xff"}}), "{\"k\":\"\xef\xbf\xbd\"}"},
    };
    for (const auto& [json, expected] : cases) {
        EXPECT_EQ(json.Dump(), expected);
        // Reading the expected text and writing it again must change nothing, which guards the
        // table itself against a wrong expectation.
        EXPECT_EQ(nlohmann::ordered_json::parse(expected).dump(), expected) << "the document's own text";
    }
}

TEST(Json, RefusesBrokenAndAbsurdTexts) {
    // Brackets that are well matched but so deep that a parser calling itself for each level could
    // run out of stack.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("1 2"), deep}) {
        // Cut short so that a failure does not print the whole nested text.
        EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 20);
    }
}

TEST(Json, ReadsAMemberOnlyWhenItFits) {
    const Json record = *Json::Parse(R"({"whole":7,"wide":3000000000,"half":0.5,"huge":1e300,"text":"7"})");
    int whole = -1;
    float real = -1;

    // A missing member counts as success and leaves the variable alone; false is for a member that
    // is there but does not fit.
    EXPECT_TRUE(record.Read("missing", whole));
    // 3000000000 is beyond a 32-bit int, 0.5 would lose its fraction, and a text is not turned
    // into a number.
    for (const char* key : {"wide", "half", "text"}) {
        EXPECT_FALSE(record.Read(key, whole)) << key;
    }
    // A float ends near 3.4e38.
    EXPECT_FALSE(record.Read("huge", real));
    // The refused reads must not have touched the variable.
    EXPECT_EQ(whole, -1);
    EXPECT_TRUE(record.Read("whole", whole) && record.Read("whole", real));
    EXPECT_EQ(whole, 7);
    EXPECT_EQ(real, 7);
}
