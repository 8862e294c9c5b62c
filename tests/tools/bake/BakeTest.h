#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <string>

#include "tools/bake/core/Baker.h"
#include "tools/bake/core/Json.h"
#include "tools/bake/image/Image.h"

namespace bake {

/// Pixels read from a baked file: 0xAARRGGBB with straight alpha.
constexpr uint32_t CLEAR = 0, RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF;

void PrintTo(const Box& box, std::ostream* out);

/// Bakes a small art folder of its own.
class BakeTest : public testing::Test {
protected:
    struct SheetFrame {
        Box rect;
        Box content;  ///< relative to the rect's corner
        Image pixels;
    };

    BakeTest();
    ~BakeTest() override;

    void put(const std::string& path, const std::string& text);
    static std::string svg(int width, int height, const std::string& content);

    BakeReport bake() const;
    /// Expects no errors, and gives the jobs that ran.
    std::vector<std::string> bakeCleanly() const;

    bool hasAsset(const std::string& path) const;
    std::string asset(const std::string& path) const;
    Json jsonAsset(const std::string& path) const { return Json::parse(asset(path)); }
    Image picture(const std::string& path) const;
    SheetFrame frame(const std::string& sheetStem, const std::string& name) const;

    std::string _folder;
    BakeOptions _options;
};

}  // namespace bake
