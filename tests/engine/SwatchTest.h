#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "tests/support/RenderTest.h"

/// For what is built from a sheet. The frames "a.png", "b.png" and "c.png" of "swatches.plist" are
/// red, green and blue squares of 40 points, so a pixel tells which one shows. "rival.plist" has an
/// "a.png" too, which is blue.
class SwatchTest : public RenderTest {
protected:
    SwatchTest() {
        constexpr engine::Size SQUARE{40, 40};
        writeSheet("swatches",
                   {{"a.png", RED, SQUARE}, {"b.png", GREEN, SQUARE}, {"c.png", BLUE, SQUARE}});
        writeSheet("rival", {{"a.png", BLUE, SQUARE}});
        writePicture("stripes.png", picture({"RGB"}, 40));
    }

    /// What the running scene shows there now.
    engine::Color seenAt(engine::Vec2 point) {
        capture();
        return at(point.x, point.y);
    }

    /// Expects exactly one error line since the last look, with all these words.
    void expectOneError(const std::vector<std::string>& words) {
        const auto errors = takeErrors();
        ASSERT_THAT(errors, testing::SizeIs(1));
        for (const auto& word : words) EXPECT_THAT(errors[0], testing::HasSubstr(word));
    }
};
