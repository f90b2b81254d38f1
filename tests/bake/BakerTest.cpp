/*
 * Runs whole bakes on small temporary projects to check which jobs run again, what the cache gives
 * back and how broken sources are reported. The number of jobs that ran, returned by each bake, is
 * the main measure, so the order of edits and bakes within a test matters. One test drives the job
 * cache directly, and the last one reads files embedded in the test program.
 */
#include "bake/Workshop.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr const char* DOT = "<circle q:sprite='dot' r='5' fill='red'/>";

// Three jobs take part: the menu sheets, the art sheets and the copied car file. The counts below
// tell which of them ran.
TEST(Baker, RedoesOnlyWhatAChangedInputOrCodeFileReaches) {
    const Workshop shop;
    const auto writeOld = [&](const std::string& file, const char* text) {
        shop.write(file, text);
        // Gives the file the age of the running program, so that it does not count as code newer
        // than that program.
        fs::last_write_time(shop.root / file, fs::last_write_time("/proc/self/exe"));
    };
    writeOld("tools/bake/art/Art.cpp", "#include \"engine/Curve.h\"");
    shop.draw("common/parts", "<circle id='ball' r='5' fill='red'/>");
    shop.draw("menu/a", "<q:include href='../common/parts.svg'/><use q:sprite='a' href='#ball'/>");
    shop.draw("art/b", DOT);
    shop.write("content/cars/7.json", "{}");
    shop.bake();
    EXPECT_EQ(asText(shop.baked("cars/7")), "{}");
    const auto written = fs::last_write_time(shop.app("sd/art/art.png"));
    const Bytes red = shop.baked("sd/menu/menu.png");

    EXPECT_EQ(shop.bake(), 0);
    // An empty build folder is filled from the cache without running a job.
    EXPECT_EQ(shop.bake("another build"), 0);

    shop.draw("common/parts", "<circle id='ball' r='5' fill='blue'/>");
    // The menu sheet includes the changed one, while the art sheet does not, so a single job runs.
    EXPECT_EQ(shop.bake(), 1);
    EXPECT_NE(shop.baked("sd/menu/menu.png"), red);

    writeOld("src/engine/Curve.cpp", "changed");
    // Art.cpp includes Curve.h, so a change in Curve.cpp reaches both drawing jobs, but not the
    // copied car file.
    EXPECT_EQ(shop.bake(), 2);
    EXPECT_EQ(shop.bake(), 0);
    // The art job did run again, but its bytes came out the same, so the file on disk was left
    // untouched.
    EXPECT_EQ(fs::last_write_time(shop.app("sd/art/art.png")), written);

    // The running program is older than this code, so its results must not be kept for it.
    shop.write("tools/bake/art/Art.cpp", "edited during the build");
    EXPECT_EQ(shop.bake(), 2);
    // The same count twice shows that the bake before stored nothing.
    EXPECT_EQ(shop.bake(), 2);
}

TEST(Baker, GivesTheSameBytesFromADamagedCacheAndRemovesWhatIsStale) {
    const Workshop shop;
    shop.draw("menu/a", "<text q:sprite='a' q:frames='6' q:turn='0;90' fill='red'>Go</text>");
    shop.draw("art/b", DOT);
    shop.bake();
    const Bytes first = shop.baked("h960/menu/menu.png");

    for (const fs::path& entry : bake::sourcesIn(shop.root / "cache")) {
        // Cutting the last byte off each entry must make it count as missing, not as a shorter
        // result.
        fs::resize_file(entry, fs::file_size(entry) - 1);
    }
    fs::remove(shop.root / "content/art/art/b.svg");
    EXPECT_GT(shop.bake(), 0);
    EXPECT_EQ(shop.baked("h960/menu/menu.png"), first);
    // The removed sheet was the last of its group, so the whole output folder has to go, not just
    // its files.
    EXPECT_FALSE(fs::exists(shop.app("sd/art")));
}

// Both entries hold 1000 bytes, so a limit of 1500 leaves room for one of them.
TEST(Baker, ThePruningKeepsWhatWasUsedLast) {
    const Workshop shop;
    const bake::JobCache cache(shop.root / "cache");
    for (const char* key : {"used", "idle"}) {
        cache.store(key, {{"app/file", Bytes(1000)}});
        const fs::path entry = shop.root / "cache" / key;
        // Setting both back by an hour makes the look-up below clearly later, however coarse the
        // file times are.
        fs::last_write_time(entry, fs::last_write_time(entry) - std::chrono::hours(1));
    }
    // This look-up is the sole difference between the two entries, so it must count as a use.
    cache.find("used");
    cache.prune(1500);
    EXPECT_TRUE(cache.find("used"));
    EXPECT_FALSE(cache.find("idle"));
}

TEST(Baker, ABrokenSourceFailsWithItsFileAndTheReason) {
    // Each pair is a faulty drawing and a piece of the message it must cause. The lone group tag,
    // for one, is left open and so meets the closing tag of the sheet, while the last flipbook
    // clashes because the sprite name dot begins with do.
    const std::pair<std::string, const char*> cases[] = {
        {"<g>", "mismatch"},
        {"<g q:sprite='a'/>", "draws nothing"},
        {"<g q:sprit='a'/>", "unknown mark"},
        {"<use q:sprite='a' href='#none'/>", "\"none\""},
        {"<g q:sprite='a' id='a'><use href='#a'/></g>", "uses itself"},
        {"<q:include href='gone.svg'/>", "gone.svg"},
        {"<path q:sprite='a' q:morph='M0 0H5; M0 0V5'/>", "q:morph"},
        {"<circle q:picture='a' q:tile='x' r='5' fill='red'/>", "q:box"},
        {"<circle q:sprite='a' r='5' fill='red' transform='spin(3)'/>", "spin"},
        {"<rect q:sprite='wide' width='1100' height='9' fill='red'/>", "does not fit"},
        {"<rect q:picture='wide' width='1030' height='9' fill='red'/>", "larger than 1024"},
        {std::string(DOT) + DOT, "clashes"},
        {std::string(DOT) + "<circle q:sprite='do' q:frames='2' r='5' fill='red'/>", "flipbook do"},
        {"<g q:car='1' q:ground='9'/>", "q:body"},
    };
    for (const auto& [drawings, reason] : cases) {
        // A new project for each case keeps one broken sheet from failing the next. If a bake
        // succeeds, the message is empty and the check fails.
        const Workshop shop;
        shop.draw("menu/broken", drawings);
        EXPECT_THAT(shop.failure(), AllOf(HasSubstr("broken.svg"), HasSubstr(reason))) << drawings;
    }
    for (const char* file :
         {"content/cars/1.json", "content/data/a.xml", "content/art/menu/a.xml"}) {
        const Workshop shop;
        // This text is neither valid JSON nor valid XML, so it breaks all three files.
        shop.write(file, "<{");
        EXPECT_THAT(shop.failure(), HasSubstr(file));
    }
}

TEST(Baker, EmbeddedFilesAreInTheExecutable) {
    // glyf is the tag of the outline table in a TrueType font, so finding it shows that real font
    // data was embedded.
    EXPECT_THAT(std::string(asText(embeddedFile("SourceSansPro-Regular.ttf"))), HasSubstr("glyf"));
    EXPECT_THROW(embeddedFile("absent.png"), ContentError);
}

}  // namespace
