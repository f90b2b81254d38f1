/*
 * Checks the JSON, AMF3 and XML readers and the Value tree that the first two share. Documents are
 * read and written back, or compared with JSON text, which makes a whole tree easy to compare.
 * Hostile shapes, such as endless nesting or references that multiply, and damaged bytes must end
 * in a ContentError.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <random>

#include "engine/formats/Amf3.h"
#include "engine/formats/ContentError.h"
#include "engine/formats/Json.h"
#include "engine/formats/Xml.h"

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

namespace {

// The keys are out of alphabetical order so that sorting would show. Strings repeat, which matters
// for AMF3's string references, and the last number is too large for its integers.
constexpr std::string_view SAMPLE =
    R"({"z":[1,-2.5,1e+300,true,false,null,[],{}],"a":{"z":"a","é\n\"":"["},"n":1700000000000})";

std::string amfAsJson(const Bytes& bytes) {
    return Json::write(Amf3::read(bytes, "f"));
}

std::string repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

/// An array of `levels` arrays, each but the first holding `width` references to the one before.
Bytes referenceChain(int levels, int width) {
    const auto header = [](int count) { return static_cast<std::uint8_t>(count << 1 | 1); };
    Bytes bytes{9, 0x80, header(0), 1, 9, header(0), 1};
    // The count takes two bytes, seven bits each, with the low bit marking an array given in
    // place. For 200 levels they are 0x83 and 0x11: 3 * 128 + 17 = 401 = 200 * 2 + 1.
    bytes[1] |= levels >> 6, bytes[2] = header(levels & 63);
    for (int before = 1; before < levels; ++before) {
        bytes.insert(bytes.end(), {9, header(width), 1});
        for (int i = 0; i < width; ++i) {
            // A cleared low bit makes this a reference. The outer array is number 0, so the first
            // inner one is 1 and `before` is already the right number.
            bytes.insert(bytes.end(), {9, static_cast<std::uint8_t>(0x80 | before >> 6),
                                       static_cast<std::uint8_t>((before & 63) << 1)});
        }
    }
    return bytes;
}

/// Every truncation must be refused; garbled bytes may be refused, but only by a ContentError.
void expectSurvivesDamage(const Bytes& sound, void (*parse)(const Bytes&)) {
    for (auto end = sound.begin(); end != sound.end(); ++end) {
        EXPECT_THROW(parse({sound.begin(), end}), ContentError) << end - sound.begin();
    }
    // The fixed seed repeats the same damage on every run, so a failure can be reproduced.
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        Bytes bytes = sound;
        // Overwrites one to four bytes, by the round. Another kind of exception would pass the
        // catch below and fail the test.
        for (int i = 0; i <= round % 4; ++i) bytes[random() % bytes.size()] = random() & 0xFF;
        try {
            parse(bytes);
        } catch (const ContentError&) {
        }
    }
}

}  // namespace

TEST(Value, WhatIsAbsentOrOfAnotherKindReadsAsEmpty) {
    const Value value = Value::object({{"text", "7"}, {"list", Value::array({-2.9, 1e20, NAN})}});
    EXPECT_FALSE(value["text"].number());
    EXPECT_TRUE(value["text"]["deeper"][3].isNull());
    EXPECT_TRUE(value["list"][-1].isNull());
    // Fractions are cut towards zero, and the next line shows that too large a value stops at
    // INT_MAX. Only NAN has no integer.
    EXPECT_EQ(value["list"][0].integer(), -2);
    EXPECT_EQ(value["list"][1].integer(), INT_MAX);
    EXPECT_FALSE(value["list"][2].integer());
}

TEST(Value, ChangingACopyLeavesTheOriginal) {
    const Value original = Value::object({{"a", 1}, {"b", 2}});
    Value copy = original;
    // The copy is put inside itself, so set must store the value as it was before the change; b
    // then goes from the outer object alone.
    copy.set("a", copy).remove("b");
    EXPECT_EQ(Json::write(original), R"({"a":1,"b":2})");
    EXPECT_EQ(Json::write(copy), R"({"a":{"a":1,"b":2}})");
}

TEST(Json, WritesBackWhatItReadInTheSameOrder) {
    EXPECT_EQ(Json::write(Json::parse(SAMPLE, "f")), SAMPLE);
    // Infinity and a stray byte have no form in JSON, but what is written for them must still be
    // readable.
    EXPECT_NO_THROW(Json::parse(Json::write(Value::array({INFINITY, "bad \xFF byte"})), "f"));
}

TEST(Amf3, NumbersHaveTheBytesOfThePublicFormat) {
    // The cases lie on both sides of each change in length. Integers have 29 bits with sign: the
    // fourth byte carries 8 bits instead of 7, and 268435456 is the first positive number that
    // needs a double.
    const std::pair<double, Bytes> cases[] = {
        {127, {4, 0x7F}},
        {128, {4, 0x81, 0}},
        {16384, {4, 0x81, 0x80, 0}},
        {2097151, {4, 0xFF, 0xFF, 0x7F}},
        {2097152, {4, 0x80, 0xC0, 0x80, 0}},
        {268435455, {4, 0xBF, 0xFF, 0xFF, 0xFF}},
        {-1, {4, 0xFF, 0xFF, 0xFF, 0xFF}},
        {-268435456, {4, 0xC0, 0x80, 0x80, 0}},
        {268435456, {5, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}},
        {-0.5, {5, 0xBF, 0xE0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& [number, bytes] : cases) {
        EXPECT_EQ(Amf3::write(number), bytes) << number;
        EXPECT_EQ(Amf3::read(bytes, "f").number(), number);
    }
}

TEST(Amf3, ReadsEveryKindOfArrayObjectAndReference) {
    // An empty string takes no place in the table of strings.
    EXPECT_EQ(amfAsJson({9, 9, 1, 6, 1, 6, 3, 'a', 6, 0, 0}), R"(["","a","a",null])");
    // Named members come before the numbered ones in the bytes, and the numbered one gets its
    // index, 0, as its key.
    EXPECT_EQ(amfAsJson({9, 3, 3, 'k', 3, 1, 4, 7}), R"({"k":true,"0":7})");
    // A sealed object of class P, one with the same traits, and a reference to the first.
    EXPECT_EQ(amfAsJson({9, 7, 1, 10, 0x13, 3, 'P', 3, 'x', 4, 1, 10, 1, 4, 2, 10, 2}),
              R"([{"x":1},{"x":2},{"x":1}])");
    // One sealed and one dynamic member.
    EXPECT_EQ(amfAsJson({10, 0x1B, 1, 3, 's', 2, 3, 'd', 6, 0, 1}), R"({"s":false,"d":"s"})");
    EXPECT_EQ(amfAsJson(referenceChain(3, 2)), "[[],[[],[]],[[[],[]],[[],[]]]]");
    EXPECT_EQ(amfAsJson(Amf3::write(Json::parse(SAMPLE, "f"))), SAMPLE);
}

TEST(Amf3, RefusesDataThatWouldNotEnd) {
    // The short cases are an array holding itself, references into empty tables, and headers that
    // claim millions of entries with no bytes behind them. The last chain is only 30 deep, but
    // written out its final level would hold 10 to the 29th innermost arrays.
    const std::pair<Bytes, const char*> cases[] = {
        {{9, 3, 1, 9, 0}, "contains itself"},
        {{6, 0}, "reference to nothing"},
        {{10, 1}, "reference to nothing"},
        {{9, 0xFF, 0xFF, 0xFF, 0xFF, 1}, "ends too early"},
        {{10, 0xFF, 0xFF, 0xFF, 0xF3, 1}, "ends too early"},
        {toBytes(repeated("\x09\x03\x01", 100000)), "too deeply"},
        {referenceChain(200, 1), "too deeply"},
        {referenceChain(30, 10), "expand too far"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Amf3::read(each.first, "f"); },
                    ThrowsMessage<ContentError>(HasSubstr(each.second)));
    }
}

TEST(Xml, GivesTheTreeWithCheckedNumbers) {
    const XmlElement root = Xml::parse(
        "<?xml version='1.0'?><!-- note --><a n=' -2.5 ' unit='3px' nan='nan' empty=''>"
        "<b> x &amp; <![CDATA[<y>]]> </b><c/><b/></a>",
        "f");
    EXPECT_EQ(root.name, "a");
    EXPECT_EQ(root.childrenNamed("b").size(), 2u);
    // Text from around and inside the CDATA is joined and trimmed at the ends, and child returns
    // the first of the two b elements.
    EXPECT_EQ(root.child("b")->text, "x & <y>");
    EXPECT_EQ(root.number("n"), -2.5);
    EXPECT_EQ(root.integer("n"), -2);
    // A unit, a NaN and an empty value count as no number, the same as a missing attribute.
    for (const char* name : {"unit", "nan", "empty", "absent"}) EXPECT_FALSE(root.number(name));
    EXPECT_EQ(root.attribute("empty"), "");
}

TEST(Formats, EndlessNestingIsAnErrorThatNamesTheFile) {
    constexpr int DEPTH = 200000;
    // The brackets are balanced, so depth alone is the reason to refuse; a reader that recursed
    // without a limit would run out of stack.
    EXPECT_THAT([] { Json::parse(repeated("[", DEPTH) + repeated("]", DEPTH), "deep.json"); },
                ThrowsMessage<ContentError>(StartsWith("deep.json: ")));
    EXPECT_THAT([] { Xml::parse(repeated("<a>", DEPTH) + repeated("</a>", DEPTH), "deep.xml"); },
                ThrowsMessage<ContentError>(StartsWith("deep.xml: ")));
}

// Each sample must end with the byte that closes its outermost value. With a trailing space, say,
// one of the truncations would still be complete and would not throw.
TEST(Formats, DamagedBytesNeverGetPastAContentError) {
    expectSurvivesDamage(toBytes(SAMPLE), [](const Bytes& b) { Json::parse(asText(b), "f"); });
    expectSurvivesDamage(Amf3::write(Json::parse(SAMPLE, "f")),
                         [](const Bytes& b) { Amf3::read(b, "f"); });
    expectSurvivesDamage(toBytes("<a x='1'><b y=\"&lt;\">text</b><!-- c --><c/></a>"),
                         [](const Bytes& b) { Xml::parse(asText(b), "f"); });
}
