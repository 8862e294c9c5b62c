/*
 * Sets up a temporary art folder, bakes it with all real kinds and reads the results back for the
 * tests to check. Tests put sources in, bake, then ask for a file as text, JSON, pixels or a frame
 * cut from its sheet. Every bake uses a new Baker on the same two folders, so a test can change
 * sources between runs and see what is redone.
 */
#include "tests/tools/bake/BakeTest.h"

#include <stb/stb_image.h>

#include <cstdio>
#include <filesystem>

#include "tools/bake/core/Files.h"
#include "tools/bake/kinds/Kinds.h"

namespace bake {

void PrintTo(const Box& box, std::ostream* out) {
    *out << '{' << box.x << ", " << box.y << ", " << box.width << ", " << box.height << '}';
}

// `mkdtemp` writes the real name over the X's in `_folder`, so the options can be filled in only
// after it.
BakeTest::BakeTest() : _folder(testing::TempDir() + "bake-XXXXXX") {
    EXPECT_NE(mkdtemp(_folder.data()), nullptr);
    _options = {_folder + "/art", _folder + "/assets"};
}

BakeTest::~BakeTest() {
    std::filesystem::remove_all(_folder);
}

void BakeTest::put(const std::string& path, const std::string& text) {
    writeFile(_options.artFolder + '/' + path, text);
}

std::string BakeTest::svg(int width, int height, const std::string& content) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + std::to_string(width) +
           R"(" height=")" + std::to_string(height) + R"(">)" + content + "</svg>";
}

BakeReport BakeTest::bake() const {
    return Baker(_options, allKinds()).run();
}

std::vector<std::string> BakeTest::bakeCleanly() const {
    const BakeReport report = bake();
    EXPECT_THAT(report.errors, testing::IsEmpty());
    return report.baked;
}

bool BakeTest::hasAsset(const std::string& path) const {
    return std::filesystem::exists(_options.assetFolder + '/' + path);
}

// The expectation names the missing file but doesn't stop the test; `value()` then throws.
std::string BakeTest::asset(const std::string& path) const {
    EXPECT_TRUE(hasAsset(path)) << path;
    return readFile(_options.assetFolder + '/' + path).value();
}

Image BakeTest::picture(const std::string& path) const {
    const std::string bytes = asset(path);
    int width = 0, height = 0;
    stbi_uc* rgba =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                              static_cast<int>(bytes.size()), &width, &height, nullptr, 4);
    Image image(width, height);
    for (int index = 0; index < width * height; ++index) {
        const stbi_uc* pixel = rgba + 4 * index;
        // The bytes come as R, G, B, A and are packed as ARGB, so FF 00 00 80 becomes 0x80FF0000.
        image.at(index % width, index / width) =
            uint32_t{pixel[3]} << 24 | pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }
    stbi_image_free(rgba);
    return image;
}

BakeTest::SheetFrame BakeTest::frame(const std::string& sheetStem, const std::string& name) const {
    const std::string list = asset(sheetStem + ".plist");
    // An unknown name ends in an exception from `substr`, as every later search starts from
    // `npos`.
    const size_t entry = list.find("<key>" + name + "</key>");
    const auto numbersOf = [&](const std::string& key) {
        Box box;
        // The search runs on from the entry's name, so each entry must hold all three keys itself.
        // A size has two numbers, which land in x and y.
        const std::string text = list.substr(list.find('{', list.find("<key>" + key, entry)));
        std::sscanf(text.c_str(), "{%d,%d,%d,%d}", &box.x, &box.y, &box.width, &box.height);
        return box;
    };
    const Box rect = numbersOf("rect"), size = numbersOf("size"), offset = numbersOf("offset");
    return {
        rect, {-offset.x, -offset.y, size.x, size.y}, picture(sheetStem + ".png").cropped(rect)};
}

}  // namespace bake
