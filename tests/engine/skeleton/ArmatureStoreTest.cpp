/*
 * Checks how skeleton files get into the store, at once or in the background, and how they leave
 * it. Two files define the same skeleton name with different sheets, so the colour of a newly made
 * armature tells which file is in force. Background loads report through a callback that gathers
 * results, which come only after some steps.
 */
#include "tests/engine/skeleton/SkeletonTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class ArmatureStoreTest : public SkeletonTest {
protected:
    ArmatureStoreTest() {
        // Both sheets have a frame of this name, red in one and blue in the other, so a mix-up
        // between sheets shows as the wrong colour.
        const char* bones = R"("bones": [{"name": "dot", "displays": [{"frame": "a.png"}]}])";
        writeSkeleton("red.ExportJson", bones);
        writeSkeleton("blue.ExportJson", bones, "rival.plist");
    }

    // Earlier toys stay in the scene at the same place. The new one is drawn over them, so the
    // pixel is its own.
    Color colorOfNewToy() {
        addToy();
        return seenAt(HOME);
    }

    void addAsync(const std::string& path, Ref* owner) {
        ArmatureStore::addAsync(path, owner, [this](bool loaded) { results.push_back(loaded); });
    }

    std::vector<bool> results;
};

TEST_F(ArmatureStoreTest, TheFileAddedLastWinsTheNameAndShowsItsOwnFrames) {
    ArmatureStore::add("red.ExportJson");
    ArmatureStore::add("blue.ExportJson");
    EXPECT_EQ(colorOfNewToy(), BLUE);
    ArmatureStore::add("red.ExportJson");
    EXPECT_EQ(colorOfNewToy(), RED);
    ArmatureStore::remove("blue.ExportJson");
    EXPECT_EQ(colorOfNewToy(), RED);

    ArmatureStore::remove("red.ExportJson");
    step();
    // The armature made before the removal goes on showing its frame; only making new ones fails.
    EXPECT_EQ(seenAt(HOME), RED);
    EXPECT_EQ(Armature::create("toy"), nullptr);
    expectOneError({"toy"});
}

TEST_F(ArmatureStoreTest, ABackgroundLoadCompletesLaterAndOnlyForALivingOwner) {
    addAsync("red.ExportJson", scene());
    Node* leaving = add(Node::create());
    addAsync("blue.ExportJson", leaving);
    leaving->removeFromParent();
    // Nothing is reported within the call itself, whatever state the file is in.
    EXPECT_THAT(results, ElementsAre());
    step(5);
    EXPECT_THAT(results, ElementsAre(true));
    // The second file was requested last and would have won the name. Red shows that its load was
    // dropped together with its owner.
    EXPECT_EQ(colorOfNewToy(), RED);
}

TEST_F(ArmatureStoreTest, ABackgroundLoadOutlastsTheLeavingScenesRemovalOfTheSameFile) {
    ArmatureStore::add("red.ExportJson");
    addAsync("red.ExportJson", scene());
    // The order matters: the load was asked for before this removal, and still the file must be
    // there once the load completes.
    ArmatureStore::remove("red.ExportJson");
    step(5);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(colorOfNewToy(), RED);
}

TEST_F(ArmatureStoreTest, ABackgroundLoadThatFailsStillCompletes) {
    writeSkeleton("sheetless.ExportJson", R"("bones": [])", "nowhere.plist");
    for (const char* path : {"absent.ExportJson", "sheetless.ExportJson"}) {
        addAsync(path, scene());
        step(5);
        // Emptied in the same breath, so that the next path starts with no results.
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(false));
        expectOneError({});
    }
}

TEST_F(ArmatureStoreTest, AMalformedFileGivesOneErrorLineWithTheReason) {
    // Wraps the keys in a movement of 9 frames for a bone without displays, so that the mistake in
    // them is the only one.
    const auto moving = [](const std::string& keys) {
        return R"("bones": [{"name": "b"}], "movements": [{"name": "m", "frames": 9, )" + keys +
               "}]";
    };
    for (const auto& [keys, reason] : std::vector<std::pair<std::string, std::string>>{
             {R"("bones": [)", "parse error"},
             {R"("bones": )" + std::string(9999, '[') + std::string(9999, ']'), "nested"},
             {R"("bones": 3)", "bones must be a list"},
             {R"("bounds": [1, 2])", "bounds must be 4 numbers"},
             {R"("bones": [{"name": "b", "x": 1e30}])", "bones[0].x must be a number"},
             {R"("bones": [{"name": "b", "parent": "b"}])", "parent"},
             {R"("bones": [{"name": "b", "displays": [{"frame": "z.png"}]}])", "z.png"},
             {R"("bones": [{"name": "b", "display": 1, "displays": [{"frame": "a.png"}]}])",
              "display"},
             {moving(R"("tracks": {"c": {}})"), "c is no bone"},
             {moving(R"("tracks": {"b": {"wobble": []}})"), "wobble"},
             {moving(R"("tracks": {"b": {"x": [[0, 1, "wobbly"]]}})"), "tracks.b.x"},
             {moving(R"("tracks": {"b": {"x": [[5, 1], [2, 1]]}})"), "out of order"},
             {moving(R"("tracks": {"b": {"display": [[0, 0]]}})"), "displays"},
             {moving(R"("events": [[10, "late"]])"), "events"}}) {
        SCOPED_TRACE(reason);
        writeSkeleton("bad.ExportJson", keys);
        EXPECT_FALSE(ArmatureStore::add("bad.ExportJson"));
        expectOneError({"bad.ExportJson", reason});
    }
}

}  // namespace
