/*
 * Checks how a rig and its drawing become a skeleton: where parts and joints stand, how included
 * rigs are scaled, renamed and ordered, and how clips turn into tracks. A test bakes a rig into
 * `_skeleton`, and the helpers work from that last result and its sheet. Sources measure in the
 * drawing's coordinates with y down; the helpers answer from the skeleton's origin with y up. Most
 * expected numbers follow from the one doll that the fixture puts into the kit.
 */
#include "tests/tools/bake/BakeTest.h"

namespace bake {
namespace {

class SkeletonTest : public BakeTest {
protected:
    SkeletonTest() {
        // With its stroke, the body covers 100 to 140 across and 200 to 260 down. The root's view
        // box would shrink everything to a fifth, so it must not reach the parts. The hidden
        // rectangle far to the left would widen the body if it were counted.
        put("_kit/doll.svg", R"x(<svg width="10" height="10" viewBox="-5 -5 50 50" stroke-width="4">
            <g id="body" transform="translate(100 200)">
              <rect x="2" y="2" width="36" height="56" fill="red" stroke="red"/>
              <rect x="-90" width="9" height="9" display="none"/>
              <g display="none" fill="blue"><rect id="fist" x="40" y="10" width="10" height="10"/></g>
              <rect id="arm" x="40" y="10" width="30" height="10" fill="lime"/>
            </g></svg>)x");
        // The origin is the middle of the body's lower edge. The arm is listed before its parent,
        // and the finger has neither a place nor parts, so both cases are covered by every test
        // that includes the doll.
        put("_kit/doll.rig.json", R"({"drawing": "doll.svg", "origin": [120, 260], "bones": [
            {"name": "arm", "parent": "body", "at": [140, 212], "parts": ["arm", "fist"]},
            {"name": "finger", "parent": "arm"},
            {"name": "body", "parts": ["body"], "opacity": 90}],
          "clips": {
            "wave": {"frames": 20, "loop": true, "events": [[10, "up"]],
                     "tracks": {"arm": {"y": [[0, 0], [10, 8], [20, 0]]}}},
            "spin": {"frames": 2, "loop": true,
                     "tracks": {"arm": {"rotation": [[0, 0], [2, 360, "linear"]]}}},
            "punch": {"frames": 10, "tracks": {"arm": {"display": [[0, "fist"]], "y": [[4, 5], [10, 6]]},
                                               "body": {"opacity": [[0, 0]]}}}}})");
    }

    void bakeRig(const std::string& rig) {
        put("Level/a.rig.json", rig);
        bakeCleanly();
        _skeleton = jsonAsset("Level/a.ExportJson");
    }

    // Each call writes over the same rig, so one test can try many movements; `_skeleton` then
    // holds the last one.
    Json bakeMovement(const std::string& keys) {
        bakeRig(R"({"bones": [{"include": "_kit/doll.rig.json"}], "movements": [{"name": "m", )" +
                keys + "}]}");
        return _skeleton["movements"][0];
    }

    // An unknown name gives an empty Json.
    Json bone(const std::string& name) const {
        for (const Json& each : _skeleton["bones"])
            if (each["name"] == name) return each;
        return {};
    }

    /// From the skeleton's origin with y up, worked out as the engine does.
    std::pair<double, double> joint(const std::string& name) const {
        const Json own = bone(name);
        // Each bone stores its offset from its parent, so the offsets add up to the root: the body
        // at (0, 30) and an offset of (20, 18) put the arm at (20, 48).
        auto [x, y] = own.contains("parent") ? joint(own["parent"]) : std::pair{0.0, 0.0};
        return {x + own["x"].get<double>(), y + own["y"].get<double>()};
    }

    struct Shown {
        Box content, ink;  ///< from the skeleton's origin, y up
        uint32_t color;
    };

    // Works back from the joint to the picture: the anchor is a fraction of the content's size, so
    // a joint at (0, 30) and an anchor in the middle of 40×60 give a lower left corner of (-20,
    // 0).
    Shown shown(const std::string& name, int index = 0) const {
        const Json display = bone(name)["displays"][index];
        const auto [rect, content, pixels] = frame("Level/_a", display["frame"]);
        const auto [x, y] = joint(name);
        const double left = x - display["anchor"][0].get<double>() * content.width;
        const double bottom = y - display["anchor"][1].get<double>() * content.height;
        EXPECT_NEAR(left, std::round(left), 0.01) << "at rest, pixels must lie on whole points";
        EXPECT_NEAR(bottom, std::round(bottom), 0.01);
        const Box box = {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(bottom)),
                         content.width, content.height};
        const Box ink = pixels.ink();
        // Ink and content are both measured from the frame's corner with y down, so the distance
        // between their bottoms is the ink's height above the box. The colour is one sample from
        // the middle of the frame.
        return {box,
                {box.x + ink.x - content.x, box.y + content.bottom() - ink.bottom(), ink.width,
                 ink.height},
                pixels.at(rect.width / 2, rect.height / 2)};
    }

    // The map sorts by z. Two bones with the same z would fall together and make the list too
    // short.
    std::vector<std::string> drawingOrder() const {
        std::map<int, std::string> byZ;
        for (const Json& each : _skeleton["bones"]) byZ[each["z"]] = each["name"];
        std::vector<std::string> names;
        names.reserve(byZ.size());
        for (const auto& [z, name] : byZ) names.push_back(name);
        return names;
    }

    Json _skeleton;
};

// The drawing order follows the rig's list, while the bones themselves are stored with parents
// first.
TEST_F(SkeletonTest, PartsStandWhereTheyWereDrawn) {
    bakeRig(R"({"bones": [{"include": "_kit/doll.rig.json"}]})");

    EXPECT_EQ(_skeleton["name"], "a");
    EXPECT_EQ(_skeleton["sheets"], Json::array({"Level/_a.plist"}));
    EXPECT_EQ(_skeleton["bones"][0]["name"], "body") << "parents come first";
    EXPECT_THAT(drawingOrder(), testing::ElementsAre("arm", "finger", "body"));

    EXPECT_EQ(shown("body").content, (Box{-20, 0, 40, 60})) << "its stroke, but not the arm";
    EXPECT_EQ(shown("body").ink, shown("body").content);
    // Without a place of its own, the body's joint is the middle of its content. The arm has one:
    // (140, 212) is 20 to the right of the origin and 48 above it.
    EXPECT_EQ(joint("body"), std::pair(0.0, 30.0));
    EXPECT_EQ(joint("arm"), std::pair(20.0, 48.0));
    // A bone with neither a place nor parts sits on its parent's joint.
    EXPECT_EQ(joint("finger"), joint("arm"));
    EXPECT_EQ(shown("arm").ink, (Box{20, 40, 30, 10}));
    EXPECT_EQ(shown("arm", 1).ink, (Box{20, 40, 10, 10}));
    EXPECT_EQ(shown("arm", 1).color, BLUE);
}

TEST_F(SkeletonTest, BoxesSetTheSizeAndLeaveTheInkInPlace) {
    bakeRig(R"({"drawing": "_kit/doll.svg", "origin": [100, 200], "zoom": 2,
        "bounds": [90, 190, 100, 80], "bones": [
        {"name": "wide", "parts": ["arm"], "box": [130, 200, 60, 40]},
        {"name": "tight", "parts": ["arm"], "box": [150, 212, 5, 5]},
        {"name": "target", "box": [0, 0, 120, 50]}]})");

    // Zoom 2 around (100, 200): the left edge at 90 gives -20, and the bottom at 270 gives -140.
    EXPECT_EQ(_skeleton["bounds"], Json::array({-20, -140, 200, 160}));
    EXPECT_EQ(shown("wide").content, (Box{60, -80, 120, 80}));
    EXPECT_EQ(shown("wide").ink, (Box{80, -40, 60, 20}));
    // The box is smaller than the arm. It sets the content and with it the anchor, but it neither
    // cuts nor moves the ink.
    EXPECT_EQ(shown("tight").content, (Box{100, -34, 10, 10}));
    EXPECT_EQ(shown("tight").ink, shown("wide").ink);
    // A box without parts still makes a display of that size, with its joint in the middle and
    // nothing painted.
    EXPECT_EQ(shown("target").content, (Box{-200, 300, 240, 100}));
    EXPECT_EQ(joint("target"), std::pair(-80.0, 350.0));
    EXPECT_TRUE(shown("target").ink.isEmpty());
}

TEST_F(SkeletonTest, InkIsWhatIsPaintedNotWhatIsOutlined) {
    put("Level/_a.svg", svg(9, 9, R"x(<clipPath id="c"><rect width="10" height="20"/></clipPath>
        <filter id="f" x="-2" y="-1" width="5" height="4"><feFlood/></filter>
        <circle id="clipped" r="900" clip-path="url(#c)"/>
        <rect id="grown" width="10" height="10" filter="url(#f)"/>)x"));
    bakeRig(R"({"drawing": "_a.svg", "bones": [{"name": "a", "parts": ["clipped", "grown"]}]})");

    // The circle reaches 900 to each side, but the clip leaves 10×20 of it.
    EXPECT_EQ(shown("a", 0).content, (Box{0, -20, 10, 20}));
    // The filter's region is given in multiples of the 10×10 rectangle and is flooded whole: from
    // -20 to 30 across and from -10 to 30 down.
    EXPECT_EQ(shown("a", 1).content, (Box{-20, -30, 50, 40}));
}

TEST_F(SkeletonTest, ZoomsOfIncludesMultiplyForPicturesJointsAndTracks) {
    put("_kit/pair.rig.json", R"({"origin": [10, 0], "zoom": 0.5, "bones": [
        {"include": "doll.rig.json", "at": [30, -20], "zoom": 4}]})");
    bakeRig(R"({"zoom": 0.5, "origin": [0, 100], "bones": [{"name": "bed", "at": [8, 8]},
        {"include": "_kit/pair.rig.json", "parent": "bed", "at": [200, 0], "zoom": 2}],
        "movements": [{"name": "m", "use": ["wave"], "tracks": {"body": {"x": [[0, 10]]}}}]})");

    // The pair's origin is at (100, 50), the doll's at (110, 60), and the doll is twice as large.
    EXPECT_EQ(bone("body")["parent"], "bed");
    // The body's box of (-20, 0, 40, 60) is doubled and moved by (110, 60).
    EXPECT_EQ(shown("body").ink, (Box{70, 60, 80, 120}));
    EXPECT_EQ(joint("arm"), std::pair(150.0, 156.0));
    const Json tracks = _skeleton["movements"][0]["tracks"];
    // The clip's 8 belongs to the doll and doubles. The 10 below is written in the outer rig, so
    // just that rig's zoom of 0.5 applies to it.
    EXPECT_EQ(tracks["arm"]["y"].dump(), "[[0,0],[10,16],[20,0]]");
    EXPECT_EQ(tracks["body"]["x"].dump(), "[[0,5]]");
}

TEST_F(SkeletonTest, IncludesAreTrimmedRenamedAndInterleaved) {
    put("_variants.json", R"({"kid": {"1": {"skin": "#F00"}, "2": {"skin": "#00F"}}})");
    put("_kit/doll.svg", svg(9, 9, R"(<g id="body"><rect width="9" height="9" fill="#F00"/>
        <rect id="arm" x="9" width="9" height="9"/></g><g id="fist" data-only="kid=2"/>)"));
    // A new name wins over the prefix, so the arm is "hand" and not "l_hand", while the clip
    // becomes "l_wave".
    bakeRig(R"({"bones": [
        {"include": "_kit/doll.rig.json", "prefix": "l_", "rename": {"arm": "hand"}},
        {"include": "_kit/doll.rig.json", "without": ["arm"], "variant": "kid=2"},
        {"name": "sheet", "after": "hand"}, {"name": "quilt", "after": "hand"},
        {"name": "pillow", "before": "hand"}],
        "movements": [{"name": "m", "use": ["l_wave", "wave"],
                       "tracks": {"pillow": {"z": [[0, "sheet"], [5, "pillow"]]}}}]})");

    // Leaving out the arm drops its child too, so there is no second finger. Of two bones placed
    // after the same one, the first written stays nearer to it.
    EXPECT_THAT(drawingOrder(), testing::ElementsAre("pillow", "hand", "sheet", "quilt", "l_finger",
                                                     "l_body", "body"));
    EXPECT_EQ(bone("l_finger")["parent"], "hand");
    EXPECT_EQ(shown("l_body").color, RED);
    EXPECT_EQ(shown("body").color, BLUE);
    EXPECT_EQ(shown("body").ink.width, 9) << "a bone that is left out takes its part with it";
    EXPECT_TRUE(shown("hand", 1).ink.isEmpty()) << "a part of another variant keeps its place";

    const Json tracks = _skeleton["movements"][0]["tracks"];
    // The second "wave" moves a bone that was left out, so its track vanishes without an error.
    // The hand's and the pillow's remain.
    EXPECT_EQ(tracks.size(), 2u);
    EXPECT_TRUE(tracks.contains("hand"));
    // Naming another bone means just above it, below whatever comes next. Its own name takes the
    // pillow back to its place at rest.
    EXPECT_GT(tracks["pillow"]["z"][0][1], bone("sheet")["z"]);
    EXPECT_LT(tracks["pillow"]["z"][0][1], bone("quilt")["z"]);
    EXPECT_EQ(tracks["pillow"]["z"][1][1], bone("pillow")["z"]);
}

TEST_F(SkeletonTest, ClipsAreLoopedStartedAndReplaced) {
    struct Case {
        std::string movement, bone, property, keys;
    };
    // A loop is stretched to fit a whole number of times: 20 frames in 44 run twice at 22 each, so
    // key 10 moves to 11. Where its end differs from its start, a key one frame before the seam
    // and a step at the seam keep the jump sharp. A clip that starts later is preceded by the
    // value at rest, or by the keys of the clip before it, whose remaining keys on that track are
    // dropped. The movement's own keys come last.
    const Case cases[] = {
        {R"("frames": 44, "use": ["wave"])", "arm", "y", "[[0,0],[11,8],[22,0],[33,8],[44,0]]"},
        {R"("frames": 4, "use": ["spin"])", "arm", "rotation",
         R"([[0,0],[1,180,"linear"],[2,0,"step"],[4,360,"linear"]])"},
        {R"("use": [{"clip": "punch", "start": 20}])", "arm", "display", "[[0,0],[20,1]]"},
        {R"("use": [{"clip": "punch", "start": 20}])", "body", "opacity",
         R"([[0,90],[20,0,"step"]])"},
        {R"("frames": 60, "use": ["wave", {"clip": "punch", "start": 21}])", "arm", "y",
         R"([[0,0],[10,8],[20,0],[21,5,"step"],[25,5],[31,6]])"},
        {R"("use": ["punch"], "tracks": {"arm": {"display": [[7, -1]]}})", "arm", "display",
         "[[0,1],[7,-1]]"},
        {R"("tracks": {"arm": {"x": [[7, 3, "backOut"]]}})", "arm", "x", R"([[7,3,"backOut"]])"},
    };
    for (const auto& [movement, bone, property, keys] : cases)
        EXPECT_EQ(bakeMovement(movement)["tracks"][bone][property].dump(), keys) << movement;

    // Without a length of its own, the movement lasts until its last clip ends: 20 + 10.
    EXPECT_EQ(bakeMovement(R"("use": [{"clip": "punch", "start": 20}])")["frames"], 30);
    // Events are stretched and repeated with their clip, then sorted by frame together with the
    // movement's own.
    EXPECT_EQ(
        bakeMovement(R"("frames": 44, "use": ["wave"], "events": [[20, "own"]])")["events"].dump(),
        R"([[11,"up"],[20,"own"],[33,"up"]])");
}

}  // namespace
}  // namespace bake
