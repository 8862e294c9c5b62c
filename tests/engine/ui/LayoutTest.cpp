/*
 * Builds layouts from JSON and checks where the widgets land, which pictures they show and how
 * malformed files are refused. Tests that look at pixels put the layout in the scene with show(),
 * while those that need only sizes, positions or errors can use load(). Most pictures are plain
 * swatches of one colour or the three-coloured "stripes.png", so a single pixel tells which
 * picture, or which part of it, lies at a point.
 */
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTest.h"

using namespace engine;

namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, TheRootsChildrenLieInTheDesignAreaOrHoldToTheWindowsEdges) {
    const char* children = R"(
        {"type": "image", "name": "free", "x": 50, "y": 900},
        {"type": "image", "name": "topLeft", "x": 50, "y": 900, "hold": "top left"},
        {"type": "panel", "name": "bar", "x": 500, "y": 10, "hold": "bottom right", "tag": 7,
         "children": [{"type": "image", "name": "inner", "x": 5, "y": 6}]})";
    useView({720, 1160}, {720, 1160});
    Widget* root = show(children);
    EXPECT_EQ(root->getContentSize(), Size(720, 1160));
    // The design area of 640 by 960 is centred in the window, which moves a free child by (720 -
    // 640) / 2 = 40 and (1160 - 960) / 2 = 100.
    EXPECT_EQ(named("free")->getPosition(), Vec2(90, 1000));
    // Held to the top left, it keeps its x of 50 and its distance of 960 - 900 = 60 from the top:
    // 1160 - 60 = 1100.
    EXPECT_EQ(named("topLeft")->getPosition(), Vec2(50, 1100));
    // The panel keeps its 640 - 500 = 140 from the right edge and so stands at (580, 10). Its
    // child adds (5, 6) and is not shifted a second time.
    EXPECT_EQ(named("inner")->convertToWorldSpace({}), Vec2(585, 16));
    EXPECT_EQ(named("bar")->getTag(), 7);
    EXPECT_EQ(named("inner")->getTag(), -1);

    // A root with a size of its own does not fill the window, and its children keep the positions
    // in the file. The root keys need their trailing comma, as they are put right before
    // "children".
    root = load(children, R"("size": [200, 100], )");
    EXPECT_EQ(root->getContentSize(), Size(200, 100));
    EXPECT_EQ(root->findByName("free")->getPosition(), Vec2(50, 900));
}

TEST_F(LayoutTest, ItShowsItsOwnFramesWhateverTheCacheCallsTheSame) {
    SpriteFrameCache::get().addSheet("rival.plist");
    show(R"({"type": "image", "name": "pic", "frame": "a.png", "x": 100, "y": 100})");
    EXPECT_EQ(seenAt({100, 100}), RED);

    EXPECT_TRUE(named<ImageView>("pic")->loadFrame("b.png"));
    // An unknown frame is refused with one error, and the green "b.png" must stay on show.
    EXPECT_FALSE(named<ImageView>("pic")->loadFrame("z.png"));
    expectOneError({"z.png"});
    EXPECT_EQ(seenAt({100, 100}), GREEN);
}

TEST_F(LayoutTest, ALayoutHoldsItsSheetsForTheNextOneBuiltWhileItStands) {
    show(R"({"type": "image", "name": "pic", "frame": "a.png"})");
    // Lets the step in which the layout was built come to an end, so that the sheet must be held
    // by the layout itself.
    step();
    const SpriteSheet* sheet = SpriteSheet::load("swatches.plist");
    // Comparing the pointers shows that load() returned the sheet in use and not a second copy.
    EXPECT_EQ(sheet->findFrame("a.png"), named<ImageView>("pic")->getPicture());
}

TEST_F(LayoutTest, AnImageTakesItsPicturesSizeOrStretchesOrFitsIt) {
    // The whole of "stripes.png" is 120 by 40: red, green, blue.
    show(R"({"type": "image", "name": "free", "frame": "a.png", "x": 100, "y": 100, "flipX": true},
            {"type": "image", "name": "stretched", "size": [60, 60], "x": 100, "y": 300},
            {"type": "image", "name": "fitted", "size": [60, 60], "fit": true, "x": 100, "y": 500},
            {"type": "image", "frame": "stripes.png", "size": [400, 40], "insets": [40, 0, 40, 0],
             "x": 300, "y": 700})");
    // Replaces the first pictures after the layout is built, so size, fit and flip must hold for
    // later pictures too.
    for (const char* name : {"free", "stretched", "fitted"}) {
        named<ImageView>(name)->loadFile("stripes.png");
    }
    EXPECT_EQ(named("free")->getContentSize(), Size(120, 40));
    // The picture spans x 40 to 160, and the flip brings its blue end to the left.
    EXPECT_EQ(seenAt({45, 100}), BLUE);
    EXPECT_EQ(seenAt({75, 325}), RED);
    // Fitting 120 by 40 into 60 by 60 halves it to 60 by 20, so it covers y 490 to 510 and leaves
    // 525 black.
    EXPECT_EQ(seenAt({75, 505}), RED);
    EXPECT_EQ(seenAt({75, 525}), BLACK);
    EXPECT_EQ(seenAt({130, 700}), RED);
    // The insets keep the outer 40 points unstretched: red ends at 140 and green fills up to 460.
    // Stretched evenly, red would reach 233 and cover this point too.
    EXPECT_EQ(seenAt({160, 700}), GREEN);
}

TEST_F(LayoutTest, AFileReadInTheBackgroundShowsOnceItIsInAndTheLastAskedForWins) {
    show(R"({"type": "image", "name": "pic", "frame": "a.png", "x": 100, "y": 100})");
    auto* pic = named<ImageView>("pic");
    writePicture("square.png", picture({"G"}, 40));
    pic->loadFileAsync("square.png");
    // Asked for while the first file is still pending. Both pictures are green in the middle, so
    // it is the size of 120 by 40 that proves which one won.
    pic->loadFileAsync("stripes.png");
    EXPECT_FALSE(pic->isVisible());
    step();
    EXPECT_TRUE(pic->isVisible());
    EXPECT_EQ(pic->getContentSize(), Size(120, 40));
    EXPECT_EQ(seenAt({100, 100}), GREEN);

    pic->loadFileAsync("stripes.png");  // Already on the card: shown at once.
    EXPECT_TRUE(pic->isVisible());

    writeAsset("broken.png", "not a picture");
    pic->loadFileAsync("broken.png");
    step();
    // A file that can't be read leaves the widget hidden and doesn't bring the previous picture
    // back.
    EXPECT_FALSE(pic->isVisible());
    expectOneError({"broken.png"});
}

TEST_F(LayoutTest, PanelsClipAndPassOnTheirOpacityAndABarShowsItsShare) {
    show(R"({"type": "panel", "name": "box", "size": [100, 100], "color": "#0000FF", "clip": true,
             "children": [{"type": "image", "frame": "b.png", "x": 100, "y": 50}]},
            {"type": "loadingBar", "name": "bar", "frame": "a.png", "size": [200, 20],
             "anchor": [0, 0], "y": 300, "percent": 25})");
    EXPECT_EQ(seenAt({10, 10}), BLUE);
    // The child is centred on the panel's right edge at 100, so its left half shows and its right
    // half is cut off.
    EXPECT_EQ(seenAt({95, 50}), GREEN);
    EXPECT_EQ(seenAt({105, 50}), BLACK);
    named("box")->setOpacity(0);
    EXPECT_EQ(seenAt({95, 50}), BLACK);

    // A quarter of 200 is 50, so the bar's edge lies between the two probes.
    EXPECT_EQ(seenAt({48, 310}), RED);
    EXPECT_EQ(seenAt({52, 310}), BLACK);
    named<LoadingBar>("bar")->setPercent(140);
    // Shares above 100 are held at 100.
    EXPECT_EQ(named<LoadingBar>("bar")->getPercent(), 100);
    EXPECT_EQ(seenAt({190, 310}), RED);
}

TEST_F(LayoutTest, BitmapTextStaysCentredAsItGrows) {
    writeAsset("digits.fnt",
               "common lineHeight=40 base=40 scaleW=120 scaleH=40 pages=1\n"
               "page id=0 file=\"stripes.png\"\n"
               "char id=49 x=0 y=0 width=40 height=40 xoffset=0 yoffset=0 xadvance=40\n"
               "char id=50 x=40 y=0 width=40 height=40 xoffset=0 yoffset=0 xadvance=40\n");
    show(
        R"({"type": "bitmapText", "name": "n", "font": "digits.fnt", "text": "2", "x": 200, "y": 200})");
    EXPECT_EQ(seenAt({190, 200}), GREEN);
    named<BitmapText>("n")->setText("12");
    // "12" is 80 wide and centred on 200, so the "1" covers 160 to 200 and the "2" 200 to 240.
    // Grown to the right only, it would show red at 190 and nothing at 170.
    EXPECT_EQ(seenAt({170, 200}), RED);
    EXPECT_EQ(seenAt({230, 200}), GREEN);
}

TEST_F(LayoutTest, TextGrowsWithItsWordsUnlessItHasASize) {
    Widget* root = load(R"(
        {"type": "text", "name": "free", "text": "Hi", "fontSize": 30},
        {"type": "text", "name": "boxed", "text": "Hi", "fontSize": 30, "size": [200, 60]})");
    ASSERT_NE(root, nullptr);
    Text* free = root->findByName<Text>("free");
    Text* boxed = root->findByName<Text>("boxed");
    for (Text* text : {free, boxed}) text->setText("You had not finished your smoothie, had you?");
    EXPECT_GT(free->getContentSize().width, 400);
    EXPECT_EQ(boxed->getContentSize(), Size(200, 60));
    // The box is fixed, so the longer text has to shrink instead.
    EXPECT_LT(boxed->getLabel().getFittedFontSize(), 30);
}

TEST_F(LayoutTest, AMalformedFileGivesNullAndOneErrorLine) {
    writeAsset("torn.png", "no picture");
    // Each case must log one line that holds all its words. Nested mistakes are named by their
    // path, such as children[0].children[0].color, and the button with two torn pictures must
    // still log only once.
    for (const auto& [children, words] :
         std::vector<std::pair<const char*, std::vector<std::string>>>{
             {"{", {"ui.ExportJson", "parse error"}},
             {"7", {"ui.ExportJson", "children must hold only objects"}},
             {R"({"type": "dial"})", {"ui.ExportJson", "dial"}},
             {R"({"type": "image", "frame": "z.png"})", {"ui.ExportJson", "z.png"}},
             {R"({"type": "image", "hold": "middle"})", {"ui.ExportJson", "middle"}},
             {R"({"type": "panel", "children": [{"type": "panel", "color": "red"}]})",
              {"ui.ExportJson", "children[0].children[0].color"}},
             {R"({"type": "button", "frame": "torn.png", "pressedFrame": "torn.png"})",
              {"torn.png"}},
             {R"({"type": "bitmapText", "font": "absent.fnt"})", {"absent.fnt"}}}) {
        SCOPED_TRACE(children);
        EXPECT_EQ(load(children), nullptr);
        expectOneError(words);
    }
    EXPECT_EQ(loadLayout("absent.ExportJson"), nullptr);
    expectOneError({"absent.ExportJson", "No such file"});
}

}  // namespace
