/*
 * Checks which jobs a bake runs again, what it deletes and how it reports bad sources. The fixture
 * bakes a small art folder once, so each test starts with everything up to date and sees just the
 * effect of its own change. The list of jobs that ran is the main evidence, and the pixels or
 * files on disk confirm it. Names that start with an underscore are material for other sources and
 * make no job of their own.
 */
#include <filesystem>

#include "tests/tools/bake/BakeTest.h"
#include "tools/bake/kinds/Kinds.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class BakerTest : public BakeTest {
protected:
    // The sources form two chains: `dot.svg` draws an element of the kit's file, and the layout
    // needs the sheet that holds `a.png`. The bake at the end leaves nothing to do for the next
    // one.
    BakerTest() {
        putDot("#F00");
        put("dot.svg", svg(4, 4, R"(<use href="_kit/dot.svg#dot"/>)"));
        put("s.sheet/a.svg", svg(4, 4, ""));
        put("l.layout.json",
            R"({"sheets": ["s.plist"], "children": [{"type": "image", "frame": "a.png"}]})");
        bakeCleanly();
    }

    // Colours of equal length keep the file's size the same, so a change from "#F00" to "#00F"
    // shows in the content alone.
    void putDot(const std::string& color) {
        put("_kit/dot.svg",
            svg(4, 4, R"(<rect id="dot" width="4" height="4" fill=")" + color + "\"/>"));
    }

    void remove(const std::string& source) { fs::remove(_options.artFolder + '/' + source); }
};

TEST_F(BakerTest, RedoesJustWhatAChangeReaches) {
    putDot("#F00");
    EXPECT_THAT(bakeCleanly(), IsEmpty()) << "a newer date is no change";

    const std::string path = _options.artFolder + "/_kit/dot.svg";
    const auto date = fs::last_write_time(path);
    putDot("#00F");
    // With the old date put back and the size unchanged, only the content can give the change
    // away. The job that runs is the user of the kit's file.
    fs::last_write_time(path, date);
    EXPECT_THAT(bakeCleanly(), ElementsAre("dot.svg"));
    EXPECT_EQ(picture("dot.png").at(1, 1), BLUE);

    put("s.sheet/b.svg", svg(4, 4, ""));
    // The layout itself hasn't changed, but it depends on the sheet's list of frames. Jobs are
    // expected in the order of their names.
    EXPECT_THAT(bakeCleanly(), ElementsAre("l.layout.json", "s.sheet/"));

    // One lost output of the two is enough to run the job again.
    fs::remove(_options.assetFolder + "/dot@2x.png");
    EXPECT_THAT(bakeCleanly(), ElementsAre("dot.svg"));
}

TEST_F(BakerTest, NoticesVariantsThatAppearOrChange) {
    put("_variants.json", R"({"kid": {"1": {"skin": "#F00"}, "2": {"skin": "#0F0"}}})");
    put("in/k{kid}.svg", svg(4, 4, R"(<use href="_kit/dot.svg#dot"/>)"));
    bakeCleanly();
    // The nearer file replaces the members for this folder: 1 is gone, 0 is new and 2 has another
    // skin. `k1.png` must therefore disappear, and `k2.png` must turn from green to blue although
    // its drawing is untouched.
    put("in/_variants.json", R"({"kid": {"0": {"skin": "#F00"}, "2": {"skin": "#00F"}}})");
    bakeCleanly();

    EXPECT_EQ(picture("in/k2.png").at(1, 1), BLUE);
    EXPECT_FALSE(hasAsset("in/k1.png"));
}

TEST_F(BakerTest, ANewVersionOfAKindBakesItsSourcesAgain) {
    std::vector<Kind> kinds(allKinds().begin(), allKinds().end());
    // The version is raised in a copy, so the shared list of kinds stays as it is. The sheet also
    // holds drawings but has a kind of its own, so it must not run.
    ++std::ranges::find(kinds, ".svg", &Kind::suffix)->version;
    EXPECT_THAT(Baker(_options, kinds).run().baked, ElementsAre("dot.svg"));
}

TEST_F(BakerTest, AssetsStayValidInAnotherCheckout) {
    const std::string copy = _folder + "/copy";
    fs::create_directory(copy);
    // The record of earlier bakes lies beside the asset folder and has to move with it. If it held
    // full paths, the move would make everything look new. The copy stays inside `_folder`, so the
    // destructor still removes it.
    for (const char* name : {"/art", "/assets", "/assets.state"})
        fs::rename(_folder + name, copy + name);
    _options = {copy + "/art", copy + "/assets"};
    EXPECT_THAT(bakeCleanly(), IsEmpty());
}

// The sheet's folder remains, but without a drawing it makes no sheet. The layout is unchanged,
// yet it must be looked at again and fail, because the sheet that it names is gone.
TEST_F(BakerTest, RemovesWhatHasLostItsSourceAndChecksItsUsersAgain) {
    remove("dot.svg");
    remove("s.sheet/a.svg");
    EXPECT_THAT(bake().errors,
                ElementsAre(AllOf(StartsWith("l.layout.json"), HasSubstr("s.plist"))));
    EXPECT_FALSE(hasAsset("dot.png") || hasAsset("dot@2x.png") || hasAsset("s.png"));
}

// Two changes are waiting and one is let through. The other must neither count as done nor lose
// its old output, so the second bake still finds it.
TEST_F(BakerTest, OnlyLeavesTheRestForLater) {
    putDot("#00F");
    put("t.csv", "a");
    _options.only = "t.csv";
    EXPECT_THAT(bakeCleanly(), ElementsAre("t.csv"));
    EXPECT_TRUE(hasAsset("dot.png"));
    _options.only = "";
    EXPECT_THAT(bakeCleanly(), ElementsAre("dot.svg"));
}

// The bad names sort before and after `dot.svg`, so a failure on either side would show if it
// stopped the run. The second bake must give the same errors, which means that a failed source is
// never recorded as done.
TEST_F(BakerTest, BadSourcesFailEveryTimeAndStopNoOthers) {
    put("a.svg", "<svg>");
    put("z.svg", "<svg>");
    putDot("#00F");
    const BakeReport first = bake();
    EXPECT_THAT(first.baked, ElementsAre("dot.svg"));
    EXPECT_THAT(first.errors, ElementsAre(StartsWith("a.svg: "), StartsWith("z.svg: ")));
    EXPECT_EQ(bake().errors, first.errors);
}

// A sheet's picture takes the name of its folder, so `dot.sheet` and `dot.svg` both claim
// `dot.png`. Once the sheet's only drawing is gone, the name belongs to `dot.svg` again, and its
// red shows that the right source wrote the file.
TEST_F(BakerTest, TwoSourcesMayNotMakeOneFile) {
    put("dot.sheet/a.svg", svg(4, 4, ""));
    EXPECT_THAT(bake().errors, testing::Contains(AllOf(HasSubstr("dot.svg"), HasSubstr("dot.sheet"),
                                                       HasSubstr("\"dot.png\""))));
    remove("dot.sheet/a.svg");
    bakeCleanly();
    EXPECT_EQ(picture("dot.png").at(1, 1), RED);
}

TEST_F(BakerTest, ABadSourceIsNamedWithTheReason) {
    put("_variants.json", R"({"kid": {"1": {}}})");
    // This file is broken too, but its underscore keeps it from failing by itself; it counts only
    // in the case that draws from it.
    put("_kit/broken.svg", "<svg>\n<g></svg>");
    const auto drawing = [](const std::string& content) { return svg(4, 4, content); };
    // The kit's drawing has the single id "dot", so any other part is unknown and 0 is the highest
    // display.
    const auto bones = [](const std::string& list) {
        return R"({"drawing": "_kit/dot.svg", "bones": [)" + list + "]}";
    };
    // The movement ends at frame 9, which puts an event at frame 10 too late.
    const auto movement = [](const std::string& keys) {
        return R"({"bones": [{"name": "a"}], "movements": [{"name": "m", "frames": 9, )" + keys +
               "}]}";
    };
    const auto widget = [](const std::string& keys) { return R"({"children": [{)" + keys + "}]}"; };
    struct Case {
        std::string path, text, reason;
    };
    // Each case breaks one rule, and the reason is a piece of the message that must be in the
    // error. Where a line number is expected, the text holds a line break before the mistake.
    const Case cases[] = {
        {"x.rig.jsn", "{}", "no kind of source"},
        {"x{hat}.svg", drawing(""), R"(set "hat")"},
        {"x.svg", R"(<svg width="50%" height="4"/>)", "needs a width"},
        {"x.svg", drawing(R"(<use href="_kit/broken.svg#a"/>)"),
         "_kit/broken.svg: broken XML at line 2"},
        {"x.svg", drawing(R"(<use href="gone.svg#a"/>)"), R"(no file "gone.svg")"},
        {"x.svg", drawing("\n<use href='_kit/dot.svg#a'/>"),
         R"(x.svg:2: _kit/dot.svg has no id "a")"},
        {"x.svg", drawing(R"x(<g fill="url(#a)"/>)x"), R"(no id "a")"},
        {"x.svg", drawing(R"(<g id="a"><use href="#a"/></g>)"), "uses itself"},
        {"x.svg", drawing(R"(<g id="a"/><g id="a"/><use href="#a"/>)"), R"("a" twice)"},
        {"x.svg", drawing(R"(<g data-only="kid=7"/>)"), R"(no member "7")"},
        {"x.svg", drawing(R"(<g fill="#12345"/>)"), "not a colour"},
        {"x.sheet/big.svg", svg(2048, 2, R"(<rect width="2048" height="2"/>)"), "don't fit"},
        {"x.rig.json", "{\n,}", "line 2"},
        {"x.rig.json", bones(R"({"name": "a", "part": []})"), R"(unknown key "part")"},
        {"x.rig.json", bones(R"({"name": "a", "parent": "b"})"),
         R"(bone "a": there is no bone "b")"},
        {"x.rig.json", bones(R"({"name": "a", "parent": "a"})"), "circle"},
        {"x.rig.json", bones(R"({"name": "a", "after": "a"})"), "circle"},
        {"x.rig.json", bones(R"({"name": "a"}, {"name": "a"})"), "twice"},
        {"x.rig.json", bones(R"({"name": "a", "parts": ["leg"]})"), R"(no id "leg")"},
        {"x.rig.json", bones(R"({"name": "a", "parts": ["dot"], "display": 1})"), "from -1 to 0"},
        {"x.rig.json", bones(R"({"include": "x.rig.json"})"), "includes itself"},
        {"x.rig.json", movement(R"("tracks": {"b": {"x": [[0, 0]]}})"), R"(no bone "b")"},
        {"x.rig.json", movement(R"("tracks": {"a": {"turn": [[0, 0]]}})"), "a.turn"},
        {"x.rig.json", movement(R"("tracks": {"a": {"x": [[0, 0, "soft"]]}})"), R"(easing "soft")"},
        {"x.rig.json", movement(R"("tracks": {"a": {"x": [[5, 0], [5, 1]]}})"), "not after"},
        {"x.rig.json", movement(R"("tracks": {"a": {"display": [[0, "eye"]]}})"), R"(part "eye")"},
        {"x.rig.json", movement(R"("use": ["nod"])"), R"(no clip "nod")"},
        {"x.rig.json", movement(R"("events": [[10, "late"]])"), "after the end"},
        {"x.rig.json", R"({"bones": [{"name": "a"}], "clips": {"c": {"use": ["c"]}}})",
         "uses itself"},
        {"x.layout.json", widget(R"("type": "slider")"), R"(no type "slider")"},
        {"x.layout.json", widget(R"("type": "panel", "name": "p", "text": "")"),
         R"("p": unknown key)"},
        {"x.layout.json", widget(R"("type": "image", "frame": "a.png")"), R"("a.png" is neither)"},
        {"x.layout.json", widget(R"("type": "bitmapText", "font": "f.fnt")"), "no font"},
        {"x.layout.json", widget(R"("include": "x.layout.json")"), "includes itself"},
        {"x.particles.json", R"({"picture": ["dot.png", "b.png"], "rate": 1})",
         R"(picture "b.png")"},
        {"x.font.json", R"({"size": 20, "fill": "white"})", "colour"},
    };
    for (const auto& [path, text, reason] : cases) {
        put(path, text);
        // Exactly one error may come, so a mistake must not be reported twice or upset the
        // fixture's own sources. It starts with the first part of the path, because a sheet is one
        // job: `x.sheet/big.svg` is reported under `x.sheet`.
        EXPECT_THAT(bake().errors, ElementsAre(AllOf(StartsWith(path.substr(0, path.find('/'))),
                                                     HasSubstr(reason))))
            << text;
        // The case must go before the next one, or its error would be counted there as well.
        remove(path);
    }
}

}  // namespace
}  // namespace bake
