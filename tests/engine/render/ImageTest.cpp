/*
 * Checks that pictures survive saving, loading and measuring, and that drawing into a texture
 * reads back the right pixels. Colours are compared at chosen points, exactly for PNG and textures
 * and within a tolerance for JPEG. Pixel rows count from the top, while nodes are placed from the
 * bottom left, so a layer at the origin is found in the last rows.
 */
#include "engine/render/Image.h"

#include "engine/render/ClippingNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "engine/storage/Files.h"
#include "tests/support/RenderTest.h"

using namespace engine;

namespace {

using ImageTest = RenderTest;

TEST_F(ImageTest, PngKeepsEveryPixelAndJpegShowsThePictureOverBlack) {
    Image image = picture({"RG", "BW"}, 16);
    // Makes the lower right square of 16 by 16 clear but leaves white in its colour. PNG must keep
    // that hidden white, while JPEG, which has no alpha, must show black there.
    for (int i = 0; i < 256; ++i) image.setPixel(16 + i % 16, 16 + i / 16, {255, 255, 255, 0});
    ASSERT_TRUE(image.save(tempFolder() + "/a.png"));
    ASSERT_TRUE(image.save(tempFolder() + "/a.jpg"));

    EXPECT_TRUE(std::ranges::equal(Image::load(tempFolder() + "/a.png")->pixels(), image.pixels()));
    const Image photo = Image::load(tempFolder() + "/a.jpg").value();
    EXPECT_TRUE(isNear(photo.getPixel(8, 8), RED, 6));
    EXPECT_TRUE(isNear(photo.getPixel(8, 24), BLUE, 6));
    EXPECT_TRUE(isNear(photo.getPixel(24, 24), BLACK, 6));

    // The size is told by the first bytes alone, also of a file cut short after them.
    const std::string png = Files::read(tempFolder() + "/a.png").value();
    // The signature of 8 bytes and the header chunk of 25 end at byte 33, so 40 bytes still hold
    // the size.
    writeAsset("cut.png", png.substr(0, 40));
    writeAsset("text.png", "not a picture at all");
    // A long comment before the frame's marker, as metadata can be.
    const std::string jpeg = Files::read(tempFolder() + "/a.jpg").value();
    // The marker's length, 0x2712, counts its own two bytes and the 0x2710 = 10000 letters. It
    // goes in after the file's first two bytes, the start marker.
    const std::string comment = "\xFF\xFE\x27\x12" + std::string(0x2710, 'c');
    writeAsset("commented.jpg", jpeg.substr(0, 2) + comment + jpeg.substr(2));
    for (const auto& [path, pixels] :
         std::vector<std::pair<std::string, size_t>>{{tempFolder() + "/a.png", 32 * 32},
                                                     {tempFolder() + "/a.jpg", 32 * 32},
                                                     {"cut.png", 32 * 32},
                                                     {"commented.jpg", 32 * 32},
                                                     {"text.png", 0},
                                                     {"missing.png", 0}}) {
        EXPECT_EQ(Image::countPixels(path), pixels) << path;
    }
}

TEST_F(ImageTest, FailedSavingIsReported) {
    writeAsset("file", "");
    // "file" is a plain file, so no folder can exist beneath it. The second save fails for another
    // reason, as the image has no pixels.
    EXPECT_FALSE(picture({"R"}).save(tempFolder() + "/assets/file/photo.jpg"));
    EXPECT_FALSE(Image().save(tempFolder() + "/empty.jpg"));
    EXPECT_EQ(takeErrors().size(), 2u);
}

TEST_F(ImageTest, RenderTextureReadsBackUprightWithTrueAlphaAndMasks) {
    ClippingNode* window = ClippingNode::create(spriteOf(picture({"W"}), {20, 0}));
    window->addChild(LayerColor::create(GREEN));

    // Fractions are cut off, so the target has 40 by 20 pixels.
    RenderTexture target({40.9f, 20.9f});
    target.draw(spriteOf(picture({"R.", ".."})));
    // Blue at an alpha of 51 / 255 = 0.2 must read back as full blue with that alpha, not as blue
    // darkened by it.
    target.draw(LayerColor::create({0, 0, 255, 51}, {10, 10}));
    target.draw(window);
    const Image image = target.readImage().value();

    EXPECT_EQ(image.getWidth(), 40);
    EXPECT_EQ(image.getHeight(), 20);
    EXPECT_EQ(image.getPixel(5, 5), RED);
    EXPECT_EQ(image.getPixel(5, 15), (Color{0, 0, 255, 51}));
    EXPECT_EQ(image.getPixel(25, 15), GREEN);
    EXPECT_EQ(image.getPixel(35, 15), CLEAR);
}

TEST_F(ImageTest, RenderTextureDoesNotDisturbTheFrameBeingRecorded) {
    struct Photographer : Node {
        // Draws into a texture of its own while the frame is under way. The red sprite comes
        // before it and the green one after, so both show whether the frame went on undisturbed.
        void draw(Renderer&, const DrawState&) override {
            RenderTexture target({10, 10});
            target.draw(LayerColor::create(BLUE));
            seen = target.readImage()->getPixel(5, 5);
        }
        Color seen;
    };
    add(spriteOf(picture({"R"})));
    const auto* photographer = add(makeRef<Photographer>());
    add(spriteOf(picture({"G"}), {100, 100}));
    capture();
    EXPECT_EQ(photographer->seen, BLUE);
    EXPECT_EQ(at(5, 5), RED);
    EXPECT_EQ(at(105, 105), GREEN);
}

TEST_F(ImageTest, EmptyRenderTextureGivesNothing) {
    // Half a point is cut to a width of 0 pixels, so there is no image to read.
    EXPECT_FALSE(RenderTexture({0.5f, 10}).readImage());
    EXPECT_EQ(takeErrors().size(), 1u);
}

}  // namespace
