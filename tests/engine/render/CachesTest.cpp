/*
 * Checks how pictures, sheets and frames are loaded, kept, dropped and reported by the caches.
 * Pictures are sized as shares of the texture cache's room, so that loading one more forces
 * another out, and steps pass between uses to set their age. Other tests load in the background,
 * read ahead or damage files, then look at colours, counts and error lines. The caches are shared
 * by the whole program, so the fixture puts back the eager setting that its tests change.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "tests/support/RenderTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class CachesTest : public RenderTest {
protected:
    // The cache outlives the test, so an eager setting left on would change how the next one
    // loads.
    ~CachesTest() override { textures.setEager(false); }

    // Shows the frame, reads a pixel near the corner and takes the sprite away again, so that it
    // neither covers the next one nor keeps the frame in use when a purge follows.
    Color colorOf(SpriteFrame* frame) {
        Sprite* sprite = add(Sprite::createWithSpriteFrame(frame));
        capture();
        if (sprite) sprite->removeFromParent();
        return at(1, 1);
    }

    // Frames go before textures, since a frame that is still cached keeps its texture in use.
    void purge() {
        step();
        frames.removeUnused();
        textures.removeUnused();
    }

    /// A white square that takes that share of the texture cache's room.
    static std::string square(float share) {
        // The side is the root of the wanted count of pixels, so that side * side comes to that
        // share of `ROOM`. Two squares of a half fill the room, and a third needs one of them to
        // go.
        const int side = static_cast<int>(std::sqrt(TextureCache::ROOM * share));
        return Image(side, side, Color::WHITE).encodePng();
    }

    /// So that loading uploads, as in a window.
    void openContext() {
        textures.setEager(true);
        capture();
    }

    // Sixty steps make one second. It sets the uses of pictures apart in time, so that one is
    // clearly the longest unused and none still counts as in use.
    void letASecondPass() {
        for (int i = 0; i < 60; ++i) step();
    }

    TextureCache& textures = TextureCache::get();
    SpriteFrameCache& frames = SpriteFrameCache::get();
};

TEST_F(CachesTest, TheLongestUnusedPictureMakesRoomAndComesBackWhenNeeded) {
    for (const char* path : {"a.png", "b.png", "c.png"}) writeAsset(path, square(1.f / 2));
    openContext();
    Texture* a = textures.addImage("a.png");
    a->bind();
    letASecondPass();
    Texture* b = textures.addImage("b.png");
    b->bind();
    letASecondPass();
    // Three halves do not fit. `a` was bound a second before `b`, so it gives way.
    Texture* c = textures.addImage("c.png");
    const auto uploaded = [&] {
        return std::vector{a->isUploaded(), b->isUploaded(), c->isUploaded()};
    };
    EXPECT_THAT(uploaded(), ElementsAre(false, true, true));

    // `a` is still the same texture, without its pixels on the GPU. Asking for it again uploads
    // it, and now `b` is the longest unused.
    textures.addImageAsync("a.png");
    letASecondPass();
    EXPECT_THAT(uploaded(), ElementsAre(true, false, true));

    // Pictures in use all stay, room or no room.
    a->bind();
    c->bind();
    // Showing `b` uploads it while `a` and `c` were bound in this same step, so all three stay at
    // one and a half times the room.
    EXPECT_EQ(colorOf(SpriteFrame::createWithTexture(b)), Color::WHITE);
    EXPECT_THAT(uploaded(), ElementsAre(true, true, true));
}

TEST_F(CachesTest, WhatNothingHoldsMakesRoomBeforeWhatAHiddenSceneHolds) {
    for (const char* path : {"a.png", "b.png", "c.png"}) writeAsset(path, square(1.f / 2));
    openContext();
    // As a sprite of a scene beneath another holds its picture.
    const Ptr<Texture> held = textures.addImage("a.png");
    held->bind();
    letASecondPass();
    Texture* b = textures.addImage("b.png");  // Used later, but by a scene that is gone.
    b->bind();
    letASecondPass();

    textures.addImage("c.png");
    EXPECT_TRUE(held->isUploaded());
    EXPECT_FALSE(b->isUploaded());
}

TEST_F(CachesTest, PicturesDecodedForUploadTakeRoomAsTheyWait) {
    writeAsset("a.png", square(1.f / 2));
    for (const char* path : {"b.png", "c.png"}) writeAsset(path, square(1.f / 3));
    openContext();
    Texture* a = textures.addImage("a.png");
    a->bind();
    letASecondPass();

    // `b` would fit beside `a`, but not with `c` decoded and waiting.
    bool keptForB = true;
    textures.addImageAsync("b.png", nullptr, [&](Texture*) { keptForB = a->isUploaded(); });
    textures.addImageAsync("c.png");
    // Long enough for the loader to decode both; the step delivers them one after the other.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    step();
    EXPECT_FALSE(keptForB);
    EXPECT_TRUE(textures.find("b.png")->isUploaded());
    EXPECT_TRUE(textures.find("c.png")->isUploaded());
}

TEST_F(CachesTest, RoomIsMadeBeforeAPictureIsDecoded) {
    writeAsset("a.png", square(1.f / 2));
    // Its header is whole; its pixels are damaged, so it is never uploaded.
    std::string damaged = square(3.f / 4);
    // Skips the chunk's name and the first 12 bytes of its data, then spoils 64 bytes. The size
    // stands in an earlier chunk and can still be read, so room for 3/4 is made before decoding
    // fails.
    damaged.replace(damaged.find("IDAT") + 16, 64, 64, 'x');
    writeAsset("damaged.png", damaged);
    openContext();
    Texture* a = textures.addImage("a.png");
    a->bind();
    letASecondPass();

    EXPECT_EQ(textures.addImage("damaged.png"), nullptr);
    EXPECT_THAT(takeErrors(), testing::SizeIs(1));
    EXPECT_FALSE(a->isUploaded());

    // For the loader, the room is made as the picture is asked for, before it is decoded.
    writeAsset("b.png", square(3.f / 4));
    // Binding uploads `a` again. The second that follows lets it fall out of use, or it would stay
    // whatever the need.
    a->bind();
    letASecondPass();
    ASSERT_TRUE(a->isUploaded());
    textures.addImageAsync("b.png");
    // Checked before any step, so the room cannot have been made on delivery.
    EXPECT_FALSE(a->isUploaded());
    step();
    EXPECT_TRUE(textures.find("b.png")->isUploaded());
}

TEST_F(CachesTest, PicturesLoadedAheadWaitToBeShownAndThoseReadAgainGoLast) {
    for (const char* path : {"ahead.png", "a.png", "b.png", "c.png"})
        writeAsset(path, square(1.f / 2));
    openContext();
    const auto pass = [this](int steps) {
        for (int i = 0; i < steps; ++i) step();
    };
    const auto show = [this](Texture* texture) {
        Sprite* sprite = add(Sprite::createWithTexture(texture));
        capture();
        sprite->removeFromParent();
    };

    // What a story loads for its level stays until the level shows it, room or no room.
    Texture* ahead = nullptr;
    // The owner node stands for the level that will show the picture. The callback writes to a
    // local variable, which is fine as the steps that deliver it run within this test.
    textures.addImageAsync("ahead.png", add(Node::create()),
                           [&ahead](Texture* texture) { ahead = texture; });
    pass(60);
    ASSERT_TRUE(ahead);
    Texture* a = textures.addImage("a.png");
    show(a);
    pass(60);
    // `ahead` was loaded a second before `a` was shown and has not been shown itself, so by age it
    // would go first. Yet `a` goes.
    Texture* b = textures.addImage("b.png");
    EXPECT_TRUE(ahead->isUploaded());
    EXPECT_FALSE(a->isUploaded());
    // Not for ever, though.
    show(b);
    pass(6 * 60);
    Texture* c = textures.addImage("c.png");
    show(c);
    EXPECT_FALSE(ahead->isUploaded());

    // `a` comes back, so it is kept before `c`, which was shown since.
    show(a);
    pass(30);
    show(c);
    pass(30);
    // The room holds two halves, so `b` pushes one out. `a` was last shown half a second before
    // `c`, but it had been dropped once and read again, which counts for more than that.
    show(b);
    EXPECT_TRUE(a->isUploaded());
    EXPECT_FALSE(c->isUploaded());
}

TEST_F(CachesTest, BadPicturesGiveNullAndOneErrorLine) {
    const std::string png = picture({"RG"}).encodePng(), jpeg = picture({"RG"}).encodeJpeg();
    writeAsset("empty.png", "");
    writeAsset("text.png", "not a picture");
    // The last 20 bytes are the closing chunk of 12 and 8 bytes before it, so the picture breaks
    // off just before its end.
    writeAsset("short.png", png.substr(0, png.size() - 20));
    writeAsset("short.jpg", jpeg.substr(0, jpeg.size() - 20));
    // Byte 16 is where a PNG's width begins, after the signature of 8 bytes and the chunk's length
    // and name. The high bytes 0x7F7F make the width more than two thousand million pixels.
    writeAsset("huge.png", std::string(png).replace(16, 2, "\x7F\x7F"));
    // Failure must show at loading both when pixels are uploaded at once and when they are left
    // for the first use.
    for (bool eager : {false, true}) {
        textures.setEager(eager);
        for (const char* path :
             {"none.png", "empty.png", "text.png", "short.png", "short.jpg", "huge.png"}) {
            EXPECT_EQ(textures.addImage(path), nullptr) << path;
            EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(path)));
        }
    }
}

TEST_F(CachesTest, PictureThatFailsAtFirstUseIsReportedOnceAndLeftOut) {
    writePicture("a.png", picture({"R"}));
    add(Sprite::create("a.png"));
    // Without eager loading the sprite has its size but not yet its pixels, so the file can be
    // spoilt before the first capture reads it. The second capture shows that the failure is not
    // reported again.
    writeAsset("a.png", "gone");
    capture();
    capture();
    EXPECT_TRUE(paintedBox().isEmpty());
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("a.png")));
}

TEST_F(CachesTest, BadSheetsGiveFalseAndOneErrorLine) {
    writePicture("a.png", picture({"R"}));
    const auto sheet = [](const std::string& picture, const std::string& rect) {
        return "<plist><dict><key>picture</key><string>" + picture +
               "</string><key>frames</key><dict><key>f</key><dict><key>rect</key><string>" + rect +
               "</string></dict></dict></dict></plist>";
    };
    // In turn: broken XML, no entries, a rectangle with two numbers, one that reaches 5 + 10 = 15
    // in a picture of 10, and a picture that does not exist. None may leave a frame behind.
    for (const std::string& list :
         {std::string("<plist"), std::string("<plist><dict/></plist>"), sheet("a.png", "{1,2}"),
          sheet("a.png", "{5,5,10,10}"), sheet("none.png", "{0,0,1,1}")}) {
        writeAsset("a.plist", list);
        EXPECT_FALSE(frames.addSheet("a.plist")) << list;
        EXPECT_EQ(takeErrors().size(), 1u) << list;
    }
    EXPECT_EQ(frames.count(), 0u);
}

TEST_F(CachesTest, ASheetsListIsKeptReadUntilItsFileIsWrittenAgain) {
    writeSheet("a", {{"first", BLUE}});
    const std::string list = tempFolder() + "/assets/a.plist";
    SpriteSheet::readListHere("a.plist");
    // Spoilt in place, with its size and time kept: only what was read before can load it.
    struct stat status {};
    ASSERT_EQ(::stat(list.c_str(), &status), 0);
    {
        // Opening for both reading and writing keeps the old content, so the few bytes written
        // replace the beginning and the size stays. The block closes the stream before the time is
        // set back, as a later write would change it again.
        std::ofstream spoilt(list, std::ios::in | std::ios::out);
        spoilt << "<nonsense";
    }
    const auto setTime = [&list](timespec time) {
        const timespec times[2]{time, time};
        ASSERT_EQ(::utimensat(AT_FDCWD, list.c_str(), times, 0), 0);
    };
    setTime(status.st_mtim);
    // The purge drops the frames between the rounds, so the second load needs the kept list as
    // well.
    for (int load = 0; load < 2; ++load) {
        EXPECT_TRUE(frames.addSheet("a.plist"));
        EXPECT_EQ(colorOf(frames.getFrame("first")), BLUE);
        purge();
    }
    // A time one second later marks the file as changed, so the nonsense in it is now read and
    // reported.
    setTime({.tv_sec = status.st_mtim.tv_sec + 1, .tv_nsec = 0});
    EXPECT_FALSE(frames.addSheet("a.plist"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("a.plist")));

    writeSheet("b", {{"first", BLUE}});
    SpriteSheet::readListHere("b.plist");
    // Written again right after it was read ahead. The new list must win, with no frame of the old
    // one left.
    writeSheet("b", {{"second", RED}});
    EXPECT_TRUE(frames.addSheet("b.plist"));
    EXPECT_EQ(colorOf(frames.getFrame("second")), RED);
    EXPECT_EQ(frames.findFrame("first"), nullptr);
}

TEST_F(CachesTest, DenseViewTakesTheTwinAtTheSameSizeInPoints) {
    writeSheet("a", {{"first", BLUE}, {"second", RED}});
    Image twin(88, 40, BLUE);
    // Paints the right half of the twin green, 44 columns by 40 rows. The second frame is red in
    // the plain picture and green in the twin, so its colour tells which of the two was loaded.
    for (int i = 0; i < 44 * 40; ++i) twin.setPixel(44 + i % 44, i / 44, GREEN);
    writePicture("a@2x.png", twin);
    writePicture("single.png", picture({"R"}));

    for (const auto& [zoom, expected] : {std::pair(1.25f, RED), std::pair(1.5f, GREEN)}) {
        useView(Size(640, 960) * zoom, {640, 960});
        frames.addSheet("a.plist");
        EXPECT_EQ(colorOf(frames.getFrame("second")), expected);
        // The twin has 88 by 40 pixels but measures 44 by 20 points, so the sheet's rectangles fit
        // both. A picture without a twin keeps its size too.
        EXPECT_EQ(textures.find("a.png")->getSize(), Size(44, 20));
        EXPECT_EQ(textures.addImage("single.png")->getSize(), Size(10, 10));
        purge();
    }
}

TEST_F(CachesTest, BackgroundLoadsCallBackLaterInOrderAndOnlyToLivingOwners) {
    writePicture("cached.png", picture({"R"}));
    writePicture("new.png", picture({"G"}));
    textures.addImage("cached.png");

    std::vector<std::string> loaded;
    const auto note = [&](Texture* texture) {
        loaded.push_back(texture ? texture->getName() : "");
    };
    Ptr<Node> leaver = Node::create();
    // After this step `leaver` alone is to hold the node, so that clearing it ends the node while
    // its picture is still on the way.
    step();
    textures.addImageAsync("new.png", leaver, note);
    for (const char* path : {"new.png", "none.png", "none.png", "cached.png"}) {
        textures.addImageAsync(path, scene(), note);
    }
    leaver = nullptr;
    // A purge while requests wait must cost none of them their picture.
    textures.removeUnused();
    EXPECT_TRUE(loaded.empty());

    step();
    // The leaver's note would have been a fifth entry. The cached picture waits its turn behind
    // the others, and the missing one, asked for twice, calls back twice but is reported once.
    EXPECT_THAT(loaded, ElementsAre("new.png", "", "", "cached.png"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("none.png")));
    EXPECT_EQ(textures.count(), 2u);
}

TEST_F(CachesTest, EagerLoadNeedsItsFileNoMore) {
    textures.setEager(true);
    writePicture("a.png", picture({"G"}));
    textures.addImageAsync("a.png");
    step();
    std::filesystem::remove(Files::fullPath("a.png"));
    EXPECT_EQ(colorOf(SpriteFrame::createWithFile("a.png")), GREEN);
}

TEST_F(CachesTest, LoadingAtOnceTakesWhatTheLoaderHasRead) {
    textures.setEager(true);
    writePicture("a.png", picture({"G"}));
    textures.addImageAsync("a.png");
    // Long enough for the loader to read it; no step delivers it meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::filesystem::remove(Files::fullPath("a.png"));
    EXPECT_EQ(colorOf(SpriteFrame::createWithFile("a.png")), GREEN);
    // This step would deliver the background load. The count shows that it does not make a second
    // texture beside the one loaded at once.
    step();
    EXPECT_EQ(Texture::countAlive(), 1);
}

TEST_F(CachesTest, ReadingAheadMeasuresAtOnceAndUploadsInALaterStep) {
    textures.setEager(true);
    writePicture("a.png", picture({"GG"}));
    writePicture("b.png", picture({"G"}));
    capture();  // Opens the GL context.
    Texture* a = nullptr;
    {
        // Reading ahead lasts as long as this object, so it needs a name and a block of its own.
        const TextureCache::ReadingAhead behindAFade;
        a = textures.addImage("a.png");
    }
    ASSERT_TRUE(a);
    EXPECT_EQ(a->getSize(), Size(20, 10));
    EXPECT_FALSE(a->isUploaded());
    step();
    EXPECT_TRUE(a->isUploaded());
    EXPECT_EQ(colorOf(SpriteFrame::createWithTexture(a)), GREEN);
    // Outside the scope a picture is uploaded as it is loaded.
    EXPECT_TRUE(textures.addImage("b.png")->isUploaded());
}

TEST_F(CachesTest, LazyLoadMeasuresInALaterStepAndUploadsOnlyWhenShown) {
    textures.setEager(true);
    writePicture("a.png", picture({"GG"}));
    capture();  // Opens the GL context.
    Texture* measured = nullptr;
    textures.addImageLazily("a.png", [&](Texture* texture) { measured = texture; });
    // Unlike reading ahead, a lazy load leaves even the measuring to a later step, so there is no
    // texture to find yet.
    EXPECT_FALSE(textures.find("a.png"));
    step();
    ASSERT_TRUE(measured);
    EXPECT_EQ(measured->getSize(), Size(20, 10));
    EXPECT_FALSE(measured->isUploaded());

    EXPECT_EQ(colorOf(SpriteFrame::createWithTexture(measured)), GREEN);
    EXPECT_TRUE(measured->isUploaded());
    // A cached picture is handed over as it is.
    Texture* again = nullptr;
    textures.addImageLazily("a.png", [&](Texture* texture) { again = texture; });
    step();
    EXPECT_EQ(again, measured);
}

TEST_F(CachesTest, SheetAddedLastWinsASharedNameAndEachSheetKeepsItsOwn) {
    writeSheet("one/images", {{"light.png", RED}});
    writeSheet("two/images", {{"light.png", GREEN}});
    writeSheet("layout", {{"light.png", BLUE}, {"lock.png", WHITE}});
    const Ptr<SpriteSheet> first = SpriteSheet::load("one/images.plist");

    frames.addSheet("one/images.plist");
    frames.addSheet("two/images.plist");
    EXPECT_EQ(colorOf(frames.getFrame("light.png")), GREEN);
    // The sheet loaded on its own still finds its red frame, although the shared cache has since
    // given the name to another sheet.
    EXPECT_EQ(colorOf(first->findFrame("light.png")), RED);

    frames.addSheet("one/images.plist");
    // Fills gaps only: "lock.png" is new and comes in, while "light.png" stays red, as the first
    // sheet was just added again.
    frames.addMissingFrames(*SpriteSheet::load("layout.plist"));
    EXPECT_EQ(colorOf(frames.getFrame("light.png")), RED);
    EXPECT_EQ(colorOf(frames.getFrame("lock.png")), WHITE);
}

TEST_F(CachesTest, PurgeSparesWhatIsInUseAndAddingAgainRestoresTheRest) {
    writeSheet("level", {{"shown", RED}, {"animated", GREEN}, {"idle", BLUE}});
    writeSheet("map", {{"car", WHITE}});
    frames.addSheet("level.plist");
    frames.addSheet("map.plist");
    add(Sprite::createWithSpriteFrameName("shown"));
    AnimationCache::get().add("scan", Animation::createWithFrameNames({"animated"}, 1));
    // Shown once and taken away again, so the car was used but is not in use when the purge comes.
    colorOf(frames.getFrame("car"));

    purge();
    EXPECT_TRUE(frames.findFrame("shown") && frames.findFrame("animated"));
    EXPECT_EQ(frames.count(), 2u);
    // One sprite and one animation keep two frames and the level's picture. The map's picture goes
    // with its last frame.
    EXPECT_EQ(Texture::countAlive(), 1);

    frames.addSheet("level.plist");
    EXPECT_EQ(colorOf(frames.getFrame("idle")), BLUE);
}

}  // namespace
