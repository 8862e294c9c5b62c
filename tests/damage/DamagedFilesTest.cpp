// Truncated and mutated copies of the real assets and saved files are loaded, played and drawn.
// QUILLDALE_MUTANT_ROUNDS makes it run longer. After a crash, the mutant is left where it lay.

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "Classes/AdapterScreen.h"
#include "Classes/DataHelper.h"
#include "Classes/SavedData.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "tests/damage/Kinds.h"
#include "tests/damage/Mutator.h"
#include "tests/support/Effort.h"
#include "tests/support/GameTest.h"

namespace {

namespace fs = std::filesystem;

// A kind's mutants are shared out between these, so this number changes the spread and not the
// total.
constexpr int ORIGINALS_IN_A_ROUND = 2;
/// Larger files of a kind only take longer.
constexpr size_t LARGEST_ORIGINAL = 150'000;
constexpr double MOST_CPU_SECONDS = 20;
// Real seconds until the alarm signal ends the process. It catches a loop that never returns,
// which the CPU limit, checked afterwards, cannot.
constexpr unsigned HANG_SECONDS = 200;
// Holds for the whole process, since the peak never falls again.
constexpr long MOST_MEGABYTES = 1200;

/// The game's own map has only objects.
constexpr char TILES[] = R"(<map orientation="orthogonal" width="2" height="2" tilewidth="64"
 tileheight="64" infinite="0">
<tileset firstgid="1" tilewidth="60" tileheight="60" spacing="2" margin="1">
<image source="icon.png"/>
</tileset>
<layer name="a" width="2" height="2" opacity="0.5" offsetx="3">
<data encoding="csv">1,2,0,2147483651</data>
</layer>
<layer name="b" width="2" height="2">
<data encoding="base64" compression="zlib">eJxjZGBgYAJiZiBmAWIAAGAACw==</data>
</layer>
</map>)";

long peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports this in kilobytes.
    return usage.ru_maxrss / 1024;
}

// Makes real folders with links to the files in them, so that a single file can be replaced while
// the assets themselves stay as they are.
void linkEveryFile(const fs::path& from, const fs::path& to) {
    fs::create_directory(to);
    for (const fs::path& entry : fs::directory_iterator(from)) {
        if (fs::is_directory(entry)) linkEveryFile(entry, to / entry.filename());
        else fs::create_symlink(entry, to / entry.filename());
    }
}

class DamagedFilesTest : public GameTest, public testing::WithParamInterface<Kind> {
protected:
    DamagedFilesTest() {
        // A quarter of each side leaves a sixteenth of the pixels to draw for every mutant.
        fitScreen(DESIGN_SIZE * 0.25f);
        const std::string links = tempFolder() + "/assets";
        // Must read the old asset root before the next line changes it.
        linkEveryFile(Files::getAssetRoot(), links);
        Files::setAssetRoot(links);
        put("tiles.tmx", TILES);

        // Gives the saved files some content to damage. The flush brings the settings to disk,
        // where findOriginals() looks for them.
        saved::addCoins(150);
        saved::addGems(40);
        setEncIntDefault(saved::UNLOCKED_LEVEL, 2);
        setEncString(saved::MAP_LEFT_FOR_LEVEL, saved::MARK_DONE);
        Settings::get().flush();
        DataHelper::getInstance()->setInt(saved::CAR_WAY_POINT, 12);
        for (const char* key : {saved::MUSIC_VOLUME, saved::SOUND_VOLUME})
            DataHelper::getInstance()->setFloat(key, 0.5f);
    }

    /// Replaces the link, and never writes through it.
    static void put(const std::string& path, const std::string& bytes) {
        fs::remove(Files::fullPath(path));
        // The temporary stream closes at the end of the statement, so the bytes are on disk when
        // this returns.
        std::ofstream(Files::fullPath(path), std::ios::binary) << bytes;
    }

    std::vector<std::string> findOriginals(const Kind& kind) const {
        std::vector<std::string> paths;
        for (const fs::path& file : fs::recursive_directory_iterator(tempFolder())) {
            const std::string path = file;
            if (!path.ends_with(kind.suffix) || fs::file_size(file) > LARGEST_ORIGINAL) continue;
            // Kinds may share a suffix; the mark inside the file tells them apart.
            if (Files::read(path)->find(kind.mark) == std::string::npos) continue;
            const bool isAsset = path.starts_with(Files::getAssetRoot());
            // Assets are named relative to their root, as the game asks for them, and saved files
            // by their full path.
            paths.push_back(isAsset ? path.substr(Files::getAssetRoot().size()) : path);
        }
        // Folders are listed in no fixed order. Sorting makes a turn's number pick the same file
        // on every run.
        std::ranges::sort(paths);
        return paths;
    }

    /// Answers whether the file was taken without a complaint.
    bool use(const std::string& path, const std::string& bytes) {
        put(path, bytes);
        const std::clock_t start = std::clock();
        alarm(HANG_SECONDS);
        const bool loaded = GetParam().use(path);
        step();
        view().render();
        // An empty scene and two steps let go of whatever the file produced, still under the alarm
        // and within the measured time.
        Director::get().replaceScene(Scene::create());
        step(2);
        alarm(0);

        // A file may load and still complain. That passes the check below but does not count as
        // taken.
        const bool complained = !takeErrors().empty();
        // Keeps the lines from piling up over all the mutants.
        debugLines.clear();
        EXPECT_TRUE(loaded || complained) << "it was refused without an error line";
        EXPECT_LT(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC, MOST_CPU_SECONDS);
        EXPECT_LT(peakMegabytes(), MOST_MEGABYTES);
        return !complained;
    }
};

TEST_P(DamagedFilesTest, AreRefusedOrUsedWithoutHarm) {
    const std::vector<std::string> originals = findOriginals(GetParam());
    ASSERT_FALSE(originals.empty());
    const int turns = effort("QUILLDALE_MUTANT_ROUNDS", 1) * ORIGINALS_IN_A_ROUND;
    int tried = 0, taken = 0;
    for (int turn = 0; turn < turns; ++turn) {
        // Seeded by the turn alone, so a failing turn can be repeated.
        const std::string& path = originals[std::mt19937(turn)() % originals.size()];
        const std::string whole = Files::read(path).value();
        // Standard error is not buffered, so the name is out before a crash can swallow it.
        std::fprintf(stderr, "turn %d: %s\n", turn, Files::fullPath(path).c_str());
        TextureCache::get().removeAll();
        // If the whole file were refused, the refusal of its mutants would prove nothing.
        ASSERT_TRUE(use(path, whole)) << "the undamaged file";

        Mutator mutator(turn);
        for (int i = 0; i < GetParam().mutants / ORIGINALS_IN_A_ROUND; ++i, ++tried) {
            // The first mutant is a truncated copy, cut further along each turn: with two turns,
            // 1000 bytes become 0 and then 500. The others come from the mutator, seeded by the
            // turn.
            taken += use(path, i == 0 ? whole.substr(0, whole.size() * turn / turns)
                                      : mutator.mutate(whole));
            // Leaves the test before the original is put back, so the offending mutant stays on
            // disk.
            ASSERT_FALSE(HasFailure()) << "mutant " << i << " of " << path;
        }
        // A later turn may pick this file again and reads it from here.
        put(path, whole);
    }
    std::printf("%d mutants, %d of them taken; at most %ld MB\n", tried, taken, peakMegabytes());
    // At least one mutant must get through, or the test would exercise nothing but refusals. A
    // checksum can rightly catch them all.
    EXPECT_TRUE(taken > 0 || GetParam().hasChecksum) << "no mutant got past the parser";
}

// The kind's name becomes part of the test's name, so names must be unique and limited to what
// GoogleTest allows there.
INSTANTIATE_TEST_SUITE_P(, DamagedFilesTest, testing::ValuesIn(allKinds()),
                         [](const auto& instance) { return instance.param.name; });

}  // namespace
