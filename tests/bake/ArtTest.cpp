/*
 * Draws small SVG sheets in a temporary project, bakes them and checks the pixels, atlas entries
 * and data records that come out. The fixture owns the project and reads its output back as
 * bitmaps, XML or records; each test draws first, then bakes, then reads. Expected numbers follow
 * from the shapes: sd output has one pixel to a unit and h960 has two, while pivots and layout
 * points stay in units.
 */
#include "bake/Workshop.h"
#include "engine/formats/Amf3.h"
#include "engine/formats/Xml.h"
#include "engine/render/Bitmap.h"

namespace {

// CLEAR is negative so that it cannot equal a real colour, black included.
constexpr std::int64_t CLEAR = -1, INK = 0x2A1524, RED = 0xFF0000, GREEN = 0x00FF00,
                       BLUE = 0x0000FF;

// GoogleTest builds a new fixture for each test, so no sheet or cache entry passes from one test
// to another.
class Art : public testing::Test {
protected:
    Bitmap picture(const std::string& file) const { return Bitmap::decode(shop.baked(file), file); }
    Value record(const std::string& file) const { return Amf3::read(shop.baked(file), file); }
    XmlElement xml(const std::string& file) const {
        return Xml::parse(asText(shop.baked(file)), file);
    }

    /// The named attributes of the child whose first attribute is `key`; 0 where one is absent.
    static std::vector<int> numbers(const XmlElement& parent, const std::string& key,
                                    std::initializer_list<const char*> names) {
        std::vector<int> found;
        for (const XmlElement& child : parent.children) {
            // Expects each child to have at least one attribute. If no child matches, the list
            // stays empty, which tells a missing entry from one whose numbers are 0.
            if (child.attributes[0].second != key) continue;
            for (const char* name : names) found.push_back(child.integer(name).value_or(0));
        }
        return found;
    }

    static std::int64_t colorAt(const Bitmap& bitmap, int x, int y) {
        // The colour stored under a fully transparent pixel says nothing about the drawing, so
        // alpha decides first.
        return bitmap.at(x, y)[3] == 0 ? CLEAR : bitmap.colorAt(x, y);
    }

    static Value point(double x, double y) { return Value::object({{"x", x}, {"y", y}}); }

    Workshop shop;
};

using Ints = std::vector<int>;

TEST_F(Art, ShorthandsPaintWhatTheyStandFor) {
    // Each case is drawn in a box of 20 x 1 units, and read along it: ink, red, green, blue, clear.
    const std::string bar = "<rect x='6' y='-20' width='8' height='40' fill='red' ";
    // In the first case the bar covers 6 to 14. The outer ink of width 6 shows 3 units beyond it,
    // from 3 to 6 and from 14 to 17, as its other half lies under the shape. The inner ink of
    // width 2 shows 1 unit beside the blue part, at 9. In the third case the lime child spans 0 to
    // 8 but is clipped to its parent, which leaves 6 and 7. In the repeat case the copies start at
    // 0, 5 and 10, so the shape's own scale does not stretch the step.
    const std::pair<std::string, const char*> cases[] = {
        {"<g q:ink='#2A1524 6 2'>" + bar +
             "/><rect x='10' y='-20' width='4' height='40' fill='blue'/></g>",
         "...iiirrribbbbiii..."},
        {bar + "q:shade='blue 3 2'/>", "......rrrrrbbb......"},
        {"<g q:ink='#2A1524 4 2'>" + bar + "><rect width='8' height='1' fill='lime'/></rect></g>",
         "....iiggrrrrrrii...."},
        {"<g q:ink='#2A1524 6 2'><path d='M10-20V20' q:pipe='blue 4'/></g>",
         ".....iiibbbbiii....."},
        {"<rect width='1' height='1' fill='red' transform='scale(2)' q:repeat='3 translate(5)'/>",
         "rr...rr...rr........"},
        {"<use href='#bar' x='2' fill='red' q:shade='blue 1 0'/>", "..rrrb.............."},
        {"<clipPath id='c'><g><use href='#bar' x='5'/></g></clipPath>" + bar +
             "clip-path='url(#c)'/>",
         "......rrr..........."},
        {"<use href='#bar' fill='url(#green)'/>", "gggg................"},
    };
    // The bar has no fill of its own, so each use decides its colour. The gradient takes its stops
    // from one declared after it, and its single stop makes it plain lime.
    shop.draw(
        "common/bits",
        "<rect id='bar' y='-9' width='4' height='20'/><linearGradient id='green' href='#stops'/>"
        "<linearGradient id='stops'><stop stop-color='lime'/></linearGradient>");
    const std::map<std::int64_t, char> letters{
        {CLEAR, '.'}, {INK, 'i'}, {RED, 'r'}, {GREEN, 'g'}, {BLUE, 'b'}};
    for (const auto& [drawing, expected] : cases) {
        // Every case overwrites the same sheet, so each bake has to replace the picture of the
        // case before.
        shop.draw("gui/a",
                  "<q:include href='../common/bits.svg'/><g q:picture='a' q:box='0 0 20 1'>" +
                      drawing + "</g>");
        shop.bake();
        const Bitmap row = picture("sd/gui/a.png");
        std::string seen;
        for (int x = 0; x < row.width; ++x) {
            const auto letter = letters.find(colorAt(row, x, 0));
            // A colour outside the table, such as a blended edge pixel, shows as a question mark
            // and fails the comparison.
            seen += letter == letters.end() ? '?' : letter->second;
        }
        EXPECT_EQ(seen, expected) << drawing;
    }
}

// The odd shape spans -3.2 to 6.8 and -1.5 to 2.5. Rounded outward this is -4 to 7 and -2 to 3,
// hence a size of 11 x 5 and a pivot of 4, 2.
TEST_F(Art, ASpriteIsItsInkInWholeUnitsWithItsEdgesDrawnOut) {
    shop.draw(
        "menu/a",
        "<rect q:sprite='odd' x='-3.2' y='-1.5' width='10' height='4' fill='blue' q:at='7 8'/>"
        "<rect q:sprite='slab' width='6' height='6' fill='red' transform='translate(2 -9)'/>");
    shop.bake();
    for (const auto& [folder, scale] : {std::pair<std::string, int>{"sd", 1}, {"h960", 2}}) {
        const XmlElement atlas = xml(folder + "/menu/menu.xml");
        EXPECT_EQ(numbers(atlas, "odd", {"width", "height", "pivotX", "pivotY"}),
                  (Ints{11 * scale, 5 * scale, 4 * scale, 2 * scale}));
        const Ints slab = numbers(atlas, "slab", {"x", "y"});
        const Bitmap page = picture(folder + "/menu/menu.png");
        // The atlas rectangle leaves out the border, so these two pixels lie just outside opposite
        // corners of the slab and must repeat its edge colour.
        EXPECT_EQ(colorAt(page, slab[0] - 1, slab[1] - 1), RED);
        EXPECT_EQ(colorAt(page, slab[0] + 6 * scale, slab[1] + 6 * scale), RED);

        const Value data = record(folder + "/menu/menu.data");
        // A pivot is the drawing's origin seen from the top left corner of its ink. The slab's
        // corner is at 2, -9, so the origin lies at -2, 9 from it, the same in both folders.
        EXPECT_EQ(data["pivots"]["slab"], point(-2, 9));
        EXPECT_EQ(data["layout"]["odd"], point(7, 8));
    }
}

// Frames are stored trimmed: width is the ink of one frame, frameWidth the extent all frames
// share, and frameX the negative offset of the ink within it.
TEST_F(Art, FlipbookFramesShareOneSizeAndPivot) {
    const std::string square = "<rect width='2' height='2' fill='red' ";
    shop.draw(
        "art/a",
        square + "q:sprite='once' q:frames='3' q:move='0 0; 8 0'/>" + square +
            "q:sprite='loop' q:frames='4' q:loop='' q:move='0 0; 8 0' q:phase='.5'/>" + square +
            "q:sprite='blink' q:frames='4' q:show='0 2-3' q:box='-1 0 5 5'/>" +
            "<path q:sprite='grow' q:frames='3' fill='red' q:morph='M0 0h2v2H0z; M0 0h10v2H0z'/>");
    shop.bake();
    const XmlElement atlas = xml("sd/art/art.xml");
    // The once squares stand at 0, 4 and 8, so the shared width is 8 + 2 = 10. The loop leaves out
    // its end point and steps by a quarter: from phase .5 the squares stand at 4, 6, 0 and 2,
    // which makes 8. The hidden blink01 keeps an entry one pixel wide, and its box, which starts
    // at -1, gives the others their offset. The middle of the morph from 2 to 10 is 6.
    const std::pair<const char*, Ints> cases[] = {{"once01", {2, -4, 10}}, {"once02", {2, -8, 10}},
                                                  {"loop00", {2, -4, 8}},  {"loop02", {2, 0, 8}},
                                                  {"blink01", {1, 0, 5}},  {"blink03", {2, -1, 5}},
                                                  {"grow01", {6, 0, 10}}};
    for (const auto& [frame, expected] : cases) {
        EXPECT_EQ(numbers(atlas, frame, {"width", "frameX", "frameWidth"}), expected) << frame;
    }
    EXPECT_EQ(record("sd/art/art.data")["pivots"]["blink"], point(1, 0));
}

// Scaled by 2, the red square spans 16 to 24 in a tile 20 wide, so 20 to 24 comes back at 0 to 4.
// At half resolution those are pixels 0 and 1.
TEST_F(Art, ATileWrapsWhatCrossesItsEdgeAndKeepsTheOrderOfDrawing) {
    shop.draw("theme0/a",
              "<g q:picture='layer1' q:tile='x' q:box='0 -8 20 8' q:resolution='.5'>"
              "<g transform='scale(2)'><rect x='8' y='-4' width='4' height='4' fill='red'/></g>"
              "<rect y='-2' width='20' height='2' fill='blue'/></g>");
    shop.bake();
    const Bitmap tile = picture("sd/theme0/layer1.png");
    EXPECT_EQ(tile.width, 10);
    EXPECT_EQ(colorAt(tile, 1, 0), RED);
    EXPECT_EQ(colorAt(tile, 2, 0), CLEAR);
    // The wrapped red reaches down to this row too, but blue was drawn later and must still cover
    // it.
    EXPECT_EQ(colorAt(tile, 1, 3), BLUE);
    // Neither the tile's resolution nor the folder's scale changes the pivot, which stays in
    // units.
    EXPECT_EQ(record("h960/theme0/theme0.data")["pivots"]["layer1"], point(0, 8));
}

// Checks where each mark sends its drawing: a sprite into two other groups, a picture into the
// embedded folder, a pivot into a record of its own and a picture into a subfolder.
TEST_F(Art, MarksSendDrawingsToTheirGroupsAndRecords) {
    const std::string dot = "<circle r='4' fill='red' fill-opacity='.5' ";
    shop.draw("common/a", dot + "q:sprite='coin' q:into='garage_gui ingame_gui'/>" + dot +
                              "q:embedded='start'/>");
    shop.draw("art/a",
              dot + "q:sprite='dec_a' q:record='decor'/>" + dot + "q:picture='thumbs/t.jpg'/>");
    shop.draw("ingame_gui/a", "<q:layout name='lights' at='0 -90'/>");
    shop.bake();
    EXPECT_FALSE(numbers(xml("sd/garage_gui/garage_gui.xml"), "coin", {"x"}).empty());
    // The coin's atlas is written for this group without a data file beside it.
    EXPECT_FALSE(std::filesystem::exists(shop.app("sd/garage_gui/garage_gui.data")));
    EXPECT_EQ(record("sd/ingame_gui/ingame_gui.data")["layout"]["lights"], point(0, -90));
    EXPECT_EQ(record("sd/art/decor.data")["pivots"]["dec_a"], point(4, 4));
    // The pivot moves to the named record; it is not written to both.
    EXPECT_TRUE(record("sd/art/art.data")["pivots"]["dec_a"].isNull());
    // The circle is 8 units across, and h960 doubles that.
    EXPECT_EQ(picture("h960/art/thumbs/t.jpg").width, 16);

    // The loader premultiplies: a file that was premultiplied already would come out at a quarter.
    const Bitmap start = picture("../embedded/start.png");
    EXPECT_EQ(start.width, 8);
    // Half-opaque red has 255 in the file and about 128 once loaded.
    EXPECT_NEAR(start.at(4, 4)[0], 128, 1);
}

// With a race scale of .5, each expected length is half of the drawn one: the outline corner -40,
// 10 becomes -20, 5 and the fire point -44, 2 becomes -22, 1.
TEST_F(Art, ACarGivesItsPicturesAndGeometryAtRaceScale) {
    shop.draw("cars/car7", R"svg(<g q:car="7" q:ground="30" q:race-scale=".5" fill="red">
        <g q:body=""><rect x="-40" y="-10" width="80" height="20"/><circle r="90" q:garage-only=""/></g>
        <circle q:art="flag" q:frames="2" r="4" transform="translate(-20 -30)"/>
        <rect q:part="" x="-4" y="-20" width="12" height="20" transform="translate(10 -10)"/>
        <circle q:wheel="back" r="15" transform="translate(-30 15)"/>
        <path q:outline="" d="M-40 10h80V-10Z"/><circle q:fire="" cx="-44" cy="2"/></g>)svg");
    shop.bake();
    const Value car = record("sd/cars/all_cars.data")["7"];
    EXPECT_EQ(car["points"], Value::array({point(-20, 5), point(20, 5), point(20, -5)}));
    EXPECT_EQ(car["firepoint"], point(-22, 1));
    // A joint is the part's own origin, here the translation 10, -10 halved.
    EXPECT_EQ(car["joints"], Value::array({point(5, -5)}));
    // A part is placed by its centre: its rectangle spans 6 to 18 and -30 to -10, so the centre
    // 12, -20 becomes 6, -10 and the size 12 x 20 becomes 6 x 10.
    EXPECT_EQ(car["parts"][0], point(6, -10).set("w", 6).set("h", 10).set("r", 0));
    EXPECT_EQ(car["art"][0], Value::object({{"id", "flag"}, {"x", -10}, {"y", -15}, {"r", 0}}));

    const Value pivots = record("sd/cars/cars.data")["pivots"];
    // Comes from the body's rectangle alone; the garage-only circle of radius 90 would have pushed
    // the pivot out to 45.
    EXPECT_EQ(pivots["car_body_7"], point(20, 5));
    EXPECT_EQ(pivots["car_part_7_0"], point(3, 5));
    EXPECT_EQ(pivots["car_anim_7_flag"], point(2, 2));
    // The scaled radius of 7.5 is rounded up to 8 whole units.
    EXPECT_EQ(pivots["car_wheel_7_0"], point(8, 8));

    const Ints wheel = numbers(xml("h960/cars/cars.xml"), "car_wheel_7_0", {"x", "y"});
    // The wheel's square is 32 pixels wide here. A radius of 15 pixels would leave its first
    // column clear, so an almost opaque pixel there shows that the wheel was enlarged to fit.
    EXPECT_GT(picture("h960/cars/cars.png").at(wheel[0], wheel[1] + 16)[3], 200)
        << "fills its square";
}

// The sheet holds just the letter A, yet the font must cover the printable ASCII codes 32 to 126,
// which are 95 characters.
TEST_F(Art, TheBitmapFontHasAllOfAsciiOnOneBaselineAndKerning) {
    shop.draw("fonts/f", "<text q:font='f' font-size='32' fill='#FFF'>A</text>");
    shop.bake();
    const XmlElement font = xml("h960/fonts/f.fnt");
    const XmlElement& chars = *font.child("chars");
    EXPECT_EQ(font.child("info")->integer("size"), 64);
    EXPECT_EQ(chars.children.size(), 95u);
    // Code 72 is H, which has no descender, so its lower edge must lie on the common baseline.
    const Ints h = numbers(chars, "72", {"yoffset", "height"});
    EXPECT_EQ(h[0] + h[1], font.child("common")->integer("base"));
    // W must advance further than i, which rules out one fixed width for all.
    EXPECT_GT(numbers(chars, "87", {"xadvance"}), numbers(chars, "105", {"xadvance"}));
    // The space has no ink but must still move the pen.
    EXPECT_GT(numbers(chars, "32", {"xadvance"})[0], 0);
    EXPECT_TRUE(std::ranges::any_of(font.child("kernings")->children, [](const XmlElement& pair) {
        return pair.integer("first") == 'T' && pair.integer("second") == 'o' &&
               pair.integer("amount") < 0;
    }));
}

}  // namespace
