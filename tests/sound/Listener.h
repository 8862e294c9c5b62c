#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tools/bake/sound/Clip.h"

/// Hears MP3 files through the mixer that the game plays them with.
class Listener : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The file as an effect, in stereo.
    static bake::sound::Clip decode(const std::string& path);

    /// The first `length` samples that come out when the file is looping music.
    static bake::sound::Clip playRoundAndRound(const std::string& path, size_t length);
};
