#include "engine/core/Json.h"

#include <gtest/gtest.h>

using Engine::Json;

TEST(Json, SurvivesBeingWrittenAndReadInItsOrder) {
    Json record = Json::Object{{"z", 3}, {"text", "a \"b\"\n"}, {"at", Json::Array{1.5, true, Json()}}};
    record.Set("z", 4);
    record.Set("a", Json::Object{});

    EXPECT_EQ(record.Dump(), R"({"z":4,"text":"a \"b\"\n","at":[1.5,true,null],"a":{}})");
    EXPECT_EQ(Json::Parse(record.Dump()), record);
    EXPECT_TRUE(Json::Parse(Json("\xff").Dump())) << "bad UTF-8 must not spoil the text";
}

TEST(Json, RefusesBrokenAndAbsurdTexts) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("1 2"), deep}) {
        EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 20);
    }
}

TEST(Json, ReadsAMemberOnlyWhenItFits) {
    const Json record = *Json::Parse(R"({"whole":7,"wide":3000000000,"half":0.5,"huge":1e300,"text":"7"})");
    int whole = -1;
    float real = -1;

    EXPECT_TRUE(record.Read("missing", whole));
    for (const char* key : {"wide", "half", "text"}) {
        EXPECT_FALSE(record.Read(key, whole)) << key;
    }
    EXPECT_FALSE(record.Read("huge", real));
    EXPECT_EQ(whole, -1);
    EXPECT_TRUE(record.Read("whole", whole) && record.Read("whole", real));
    EXPECT_EQ(whole, 7);
    EXPECT_EQ(real, 7);
}
