/*
 * Checks that formatted text is not cut at a length or at a zero character.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

TEST(Format, KeepsLongTextsAndControlCharacters) {
    const std::string longText(5000, 'x');
    EXPECT_EQ(engine::format("%s!", longText.c_str()), longText + "!");
    EXPECT_EQ(engine::format("a%cb", 0), std::string("a\0b", 3));
}
