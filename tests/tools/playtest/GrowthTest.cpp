/*
 * Plays the campaign several times in one process and checks that later rounds leave no more
 * nodes, textures or heap in use than the first. Each round starts from the same seed and ends by
 * quitting the game and deleting its files, so the rounds are comparable.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include <filesystem>

#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "tests/support/Effort.h"
#include "tools/playtest/core/Runner.h"
#include "tools/playtest/core/Tour.h"
#include "tools/playtest/tours/Campaign.h"

using namespace engine;
using namespace playtest;

namespace {

/// Those that are alive and not in the running scene, whose own number changes with its balloons.
int countStrayNodes() {
    // Starts from all live nodes and takes off one for each that the search visits; the callback
    // returns false so that the search goes on to the end.
    int strays = Node::countAlive();
    Director::get().getRunningScene()->find([&strays](Node&) {
        --strays;
        return false;
    });
    return strays;
}

// Creating one takes the measurement, through the member initializers. The heap is the sum of
// bytes in use in the arenas and in mapped blocks.
struct Usage {
    int nodes = countStrayNodes();
    int textures = Texture::countAlive();
    size_t heapKiB = (mallinfo2().uordblks + mallinfo2().hblkhd) / 1024;
};

/// What is in use at the end of a whole campaign.
Usage playAfresh(Tour& tour) {
    seedRandom(1);
    playCampaign(tour);
    // Emptied before the measurement, so that what it holds is not counted.
    tour.game().sounds = {};
    const Usage usage;
    std::printf("%d stray nodes, %d textures, %zu KiB of heap\n", usage.nodes, usage.textures,
                usage.heapKiB);

    tour.game().quit();
    for (const auto& file : std::filesystem::directory_iterator(Files::getWritablePath())) {
        std::filesystem::remove(file);
    }
    return usage;
}

void playCampaigns(Tour& tour) {
    constexpr size_t SLACK_KIB = 2048;
    // Later rounds are compared with the first, not with the one before, so a small growth per
    // round adds up until it exceeds the slack. An effort of 2 makes one comparison, and 1 makes
    // none.
    const Usage first = playAfresh(tour);
    for (int more = effort("QUILLDALE_CAMPAIGNS", 2) - 1; more > 0; --more) {
        const Usage later = playAfresh(tour);
        tour.expect(later.nodes <= first.nodes, "the live nodes do not grow");
        tour.expect(later.textures <= first.textures, "the textures do not grow");
        tour.expect(later.heapKiB <= first.heapKiB + SLACK_KIB, "the heap does not grow");
    }
}

}  // namespace

// QUILLDALE_CAMPAIGNS sets how many are played.
TEST(Campaigns, LeaveNothingBehind) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer has a heap of its own, and looks for leaks after every tour.";
#endif
    Runner runner({});
    runner.play({.name = "campaigns", .script = playCampaigns});
    EXPECT_EQ(runner.conclude(), 0);
}
