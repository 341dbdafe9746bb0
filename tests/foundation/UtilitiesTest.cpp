/*
 * Covers four small helpers: link queries, hex colours, pictures from the images folder and
 * shuffling.
 */
#include "foundation/util/ColorUtils.h"
#include "foundation/util/ImageUtils.h"
#include "foundation/util/RandomExtensions.h"
#include "foundation/util/URLParameterParser.h"
#include "support/SceneTest.h"

namespace {

using Utilities = SceneTest;

TEST_F(Utilities, ReadsTheQueryOfALink)
{
    // In "a=b=c" the value ends at the second "=", a name without "=" is dropped, and the last "e"
    // wins. Values are decoded once, so "%2520" becomes "%20"; names and plus signs stay as they
    // are.
    const std::pair<QString, QHash<QString, QString>> cases[] = {
        {"game://open?utm_source=news&utm_medium=push%20note", {{"utm_source", "news"}, {"utm_medium", "push note"}}},
        {"https://a.example/", {}},
        {"https://a.example/?a=b=c&bare&d=&e=1&e=2#f=3", {{"a", "b"}, {"d", ""}, {"e", "2"}}},
        {"https://a.example/?x%20y=1+1%3D2%26%D1%8F%2520", {{"x%20y", "1+1=2&я%20"}}},
    };
    for (const auto& [uri, parameters] : cases)
        EXPECT_EQ(URLParameterParser::ParseQueryString(uri), parameters) << uri.toStdString();
    EXPECT_THROW(URLParameterParser::ParseQueryString("page?a=b"), std::invalid_argument);
}

TEST_F(Utilities, ReadsHexColoursWithAlphaLast)
{
    EXPECT_EQ(ColorUtils::ColorFromHex("#FF000080"), QColor(255, 0, 0, 128));
    EXPECT_EQ(ColorUtils::ColorFromHex("00ff00"), QColor(0, 255, 0));
    // With each "#" removed, "01 2A 7" is read in pairs: "01", " 2" and "A " give 1, 2 and 10, and
    // the single 7 left over is ignored.
    EXPECT_EQ(ColorUtils::ColorFromHex("#01# 2A 7"), QColor(1, 2, 10));
    for (const char* invalid : {"#FFF", "#GG0000", "#0G0000", "-10000", "  0000"})
        EXPECT_THROW(ColorUtils::ColorFromHex(invalid), std::invalid_argument) << invalid;
}

TEST_F(Utilities, LoadsPicturesFromTheImagesFolderOnly)
{
    assets.Write("images/here.svg", "<svg/>");
    assets.Write("outside.svg", "<svg/>");
    StartEngine();

    EXPECT_TRUE(ImageUtils::LoadImage("here"));
    EXPECT_FALSE(ImageUtils::LoadImage("absent"));
    // This file exists, so the refusal comes from its place outside the folder.
    EXPECT_FALSE(ImageUtils::LoadImage("../outside"));
    EXPECT_FALSE(ImageUtils::LoadImage(std::nullopt));
}

TEST_F(Utilities, ShufflesFromTheLastPositionDown)
{
    // A random source that returns 0 and records the bounds it was asked for.
    struct {
        int Next(int bound)
        {
            bounds.push_back(bound);
            return 0;
        }
        std::vector<int> bounds;
    } zeros;
    std::string letters = "abc";

    // Position 2 swaps with 0 to give "cba", then position 1 with 0 to give "bca". Position 0
    // needs no draw, hence the bounds 3 and 2.
    RandomExtensions::Shuffle(zeros, letters);

    EXPECT_EQ(letters, "bca");
    EXPECT_THAT(zeros.bounds, ElementsAre(3, 2));
}

} // namespace
