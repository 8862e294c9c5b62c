/*
 * Gives tests a screen that draws into memory and lets them ask what was painted where in the
 * world. The Director owns the view while the fixture keeps a plain pointer to it, so the two are
 * always replaced together. A picture is taken once and kept, and later questions about colours
 * and boxes read that copy through the current view's scale and origin. Capture again after the
 * scene or the view changes. The other helpers make the pictures, sprites and sheets that tests
 * draw.
 */
#include "tests/support/RenderTest.h"

#include <algorithm>
#include <map>

#include "engine/core/Format.h"
#include "engine/scene/Director.h"

using namespace engine;

RenderTest::RenderTest() {
    useView({640, 960}, {640, 960});
}

RenderTest::~RenderTest() {
    Director::get().setView(nullptr);
}

void RenderTest::useView(Size pixels, Size points) {
    auto view = std::make_unique<OffscreenView>("test", pixels);
    view->setDesignResolution(points);
    // The pointer must be taken before the move below, which leaves `view` empty.
    _view = view.get();
    Director::get().setView(std::move(view));
}

// A capture that fails leaves an empty image. The reference is to the kept copy, which the next
// capture overwrites.
const Image& RenderTest::capture() {
    return _captured = _view->capture().value_or(Image());
}

// Image rows count down from the top and world y counts up, hence the flip: at one pixel per point
// and an origin of zero, y = 0 reads row 959 of 960.
Color RenderTest::at(float x, float y) const {
    const Vec2 pixel = (Vec2(x, y) - _view->getVisibleRect().origin) * _view->getPixelsPerPoint();
    return _captured.getPixel(static_cast<int>(pixel.x),
                              _captured.getHeight() - 1 - static_cast<int>(pixel.y));
}

// Each pixel that differs at all from black adds its own square, half a point wide at two pixels
// per point. An all-black picture gives an empty box.
Rect RenderTest::paintedBox() const {
    std::optional<Rect> box;
    const float side = 1 / _view->getPixelsPerPoint();
    for (int row = 0; row < _captured.getHeight(); ++row) {
        for (int column = 0; column < _captured.getWidth(); ++column) {
            if (_captured.getPixel(column, row) == BLACK) continue;
            const Vec2 corner = Vec2(column, _captured.getHeight() - 1 - row) * side;
            const Rect pixel(_view->getVisibleRect().origin + corner, {side, side});
            box = box ? box->unionWith(pixel) : pixel;
        }
    }
    return box.value_or(Rect());
}

Image RenderTest::picture(const std::vector<std::string>& rows, int zoom) {
    const std::map<char, Color> colors{{'R', RED},   {'G', GREEN}, {'B', BLUE},
                                       {'W', WHITE}, {'K', BLACK}, {'.', CLEAR}};
    // The first row sets the width, so no other row may be shorter. A letter without a colour
    // throws.
    Image image(static_cast<int>(rows[0].size()) * zoom, static_cast<int>(rows.size()) * zoom);
    for (int row = 0; row < image.getHeight(); ++row) {
        for (int column = 0; column < image.getWidth(); ++column) {
            image.setPixel(column, row, colors.at(rows[row / zoom][column / zoom]));
        }
    }
    return image;
}

Sprite* RenderTest::spriteOf(const Image& image, Vec2 position) {
    Sprite* sprite = Sprite::createWithTexture(Texture::create(image));
    sprite->setAnchorPoint(anchor::BOTTOM_LEFT);
    sprite->setPosition(position);
    return sprite;
}

void RenderTest::writePicture(const std::string& path, const Image& image) {
    writeAsset(path, path.ends_with(".png") ? image.encodePng() : image.encodeJpeg());
}

void RenderTest::writeSheet(const std::string& stem, const std::vector<Swatch>& frames) {
    constexpr int GAP = 2;
    Size whole;
    for (const Swatch& frame : frames) {
        // The gap follows the last frame too: two frames of 20×20 start at 0 and 22 in a picture
        // 44 wide.
        whole = {whole.width + frame.size.width + GAP, std::max(whole.height, frame.size.height)};
    }

    Image image(static_cast<int>(whole.width), static_cast<int>(whole.height));
    std::string entries;
    int left = 0;
    for (const auto& [name, color, size] : frames) {
        const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
        for (int i = 0; i < width * height; ++i) image.setPixel(left + i % width, i / width, color);
        entries += format("<key>%s</key><dict><key>rect</key><string>{%d,0,%d,%d}</string></dict>",
                          name.c_str(), left, width, height);
        left += width + GAP;
    }
    writePicture(stem + ".png", image);
    writeAsset(stem + ".plist",
               "<plist><dict><key>picture</key><string>" + stem.substr(stem.rfind('/') + 1) +
                   ".png</string><key>frames</key><dict>" + entries + "</dict></dict></plist>");
}

// It stands in the namespace of `Color` because GoogleTest finds printers by argument-dependent
// lookup.
void engine::PrintTo(const Color& color, std::ostream* out) {
    *out << format("#%02X%02X%02X%02X", color.r, color.g, color.b, color.a);
}

testing::AssertionResult isNear(Color actual, Color expected, int tolerance) {
    if (std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                  std::abs(actual.b - expected.b), std::abs(actual.a - expected.a)}) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << testing::PrintToString(actual) << " is not " << testing::PrintToString(expected);
}
