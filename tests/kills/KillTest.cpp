// The real game plays, saves real files and is killed with SIGKILL. Each play is first rehearsed to
// its end, which shows what is on the disk after each step and that no step pays for nothing. A run
// repeats exactly, so whatever a kill leaves must be what the rehearsal had just before or just
// after that step. QUILLDALE_KILLS sets the number of kills in each play.

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>

#include "Classes/SavedData.h"
#include "Classes/minigames/MiniGamesScene.h"
#include "Classes/scenes/AlbumScene.h"
#include "engine/core/Clock.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "tests/kills/Assassin.h"
#include "tests/support/Effort.h"
#include "tools/playtest/tours/Flying.h"
#include "tools/playtest/tours/Home.h"
#include "tools/playtest/tours/Level3Tour.h"
#include "tools/playtest/tours/Level6Tour.h"
#include "tools/playtest/tours/LevelPlayer.h"
#include "tools/playtest/tours/MapPlayer.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

// One script and what is known of its outcome. The script runs once as a rehearsal and again for
// every kill, so it has to behave the same each time.
struct Play {
    const char* name;
    void (*script)(Tour&);
    // The number of steps in which coins or gems go down, as rehearse() counts them.
    int purchases;
};

const Play PLAYS[] = {
    {"FirstGemsShopUnlockAndDrive",
     [](Tour& tour) {
         tour.launch();
         playStartPage(tour);
         tour.tapButton("coin_add");
         tour.tapButton("btn_20");
         unlockLevel(tour, 1);
         driveToLevel(tour, 1);
     },
     2},
    {"ToolItemAndSceneRewards",
     [](Tour& tour) {
         saved::addCoins(200);
         startLevel(tour, 2);
         playLevel3(tour, Shake::Key, 3);
     },
     2},
    {"ItemsAndPhoto",
     [](Tour& tour) {
         saved::addCoins(600);
         startLevel(tour, 5);
         playLevel6(tour);
     },
     2},
    {"MiniGameReward",
     [](Tour& tour) {
         tour.startAt(MiniGamesScene::createScene());
         tour.expect(earnGemsByFlying(tour) > 0, "the flight earns gems");
     },
     0},
};

/// The files that count, by name.
using Disk = std::map<std::string, std::string>;

Disk readDisk(const fs::path& folder) {
    Disk disk;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        // A save cut short may leave a .tmp file with any content, so such files are not compared
        // with the history.
        if (file.extension() != ".tmp") disk[file.filename()] = Files::read(file).value();
    }
    return disk;
}

struct Wealth {
    static Wealth now() {
        // Coins, gems and level come from the settings in memory, but the entries are counted as
        // lines of the file on disk.
        const std::string file = Files::read(Settings::getFilePath()).value_or("");
        return {saved::coins(), saved::gems(), saved::getInt(saved::UNLOCKED_LEVEL),
                std::ranges::count(file, '\n')};
    }
    bool operator==(const Wealth&) const = default;
    // Together these two recognise a purchase: a currency falls and something else rises. Coins
    // stand on both sides because they can be goods as well as a price: gems falling while coins
    // rise is a purchase too.
    bool hasLessThan(const Wealth& other) const { return coins < other.coins || gems < other.gems; }
    bool hasMoreThan(const Wealth& other) const {
        return coins > other.coins || level > other.level || entries > other.entries;
    }

    int coins = 0, gems = 0, level = 0;
    long entries = 0;  ///< Each tool and item that is bought adds one.
};

class KillTest : public testing::TestWithParam<Play> {
protected:
    KillTest() : _folder(fs::temp_directory_path() / "quilldale-kills-XXXXXX") {
        // mkdtemp() writes the real name over the six X's, in the string's own buffer.
        if (!mkdtemp(_folder.data())) std::abort();
        // A shared mapping is the same memory in parent and child after fork(), and what the child
        // wrote stays readable once it has been killed. An ordinary variable would be copied, and
        // the child's value lost.
        _lastStep = static_cast<uint64_t*>(mmap(nullptr, sizeof(uint64_t), PROT_READ | PROT_WRITE,
                                                MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    }
    ~KillTest() override {
        munmap(_lastStep, sizeof(uint64_t));
        fs::remove_all(_folder);
    }

    std::string dataFolder() const { return _folder + "/data"; }
    std::string historyFolder() const { return _folder + "/history"; }

    /// Plays in a process of its own, and answers how that ended.
    int runGame(const Script& script) const {
        // Text still buffered would be copied into the child and could be printed twice.
        std::fflush(nullptr);
        if (const pid_t child = fork()) {
            // Stays -1 if the wait fails, so that it is not mistaken for the 0 of a successful
            // run.
            int status = -1;
            waitpid(child, &status, 0);
            return status;
        }
        try {
            Game game({}, dataFolder());
            Progress progress;
            Tour tour(game, GetParam().name, {}, progress);
            tour.interruptAt(UINT64_MAX);  // Nothing need be drawn.
            script(tour);
            // The child must end here. Returning would let it carry on with the parent's test, and
            // its fixture's destructor would delete the folder under the parent.
            std::_Exit(EXIT_SUCCESS);
        } catch (const Failure& failure) {
            std::fprintf(stderr, "%s\n", failure.reason.c_str());
            std::_Exit(EXIT_FAILURE);
        }
    }

    void rehearse(Tour& tour) const {
        Disk disk;
        Wealth before;
        int purchases = 0;
        tour.game().afterStep = [&] {
            // The order matters: take the values in memory, reload from disk, compare. A change
            // that was not saved within its step disappears in the reload and shows as a
            // difference.
            const Wealth shown = Wealth::now();
            Settings::get().reload();
            tour.expect(Wealth::now() == shown, "what the player has is on the disk");
            // If coins fall from 600 to 500, the same step must also add an entry, a level or the
            // like. Were the price saved one step before the goods, a kill in between would cost
            // the player both.
            if (shown.hasLessThan(before)) {
                tour.expect(shown.hasMoreThan(before), "goods are saved together with their price");
                ++purchases;
            }
            before = shown;
            *_lastStep = Clock::steps();
            // Keeps a copy of the data folder, named after the step, only when the step changed a
            // file. The copies are how the history gets out of this process, whose memory is gone
            // when it ends.
            if (const Disk old = std::exchange(disk, readDisk(dataFolder())); old != disk)
                fs::copy(dataFolder(), historyFolder() + '/' + std::to_string(Clock::steps()));
        };
        GetParam().script(tour);
        tour.expectEqual(purchases, GetParam().purchases, "the number of purchases");
    }

    void learnHistory() {
        fs::create_directory(historyFolder());
        ASSERT_EQ(runGame([this](Tour& tour) { rehearse(tour); }), 0) << "the rehearsal";
        // The empty disk before the first step. It gives diskAfter() an entry to fall back on for
        // every step.
        _history[0] = {};
        for (const fs::path& folder : fs::directory_iterator(historyFolder()))
            _history[std::stoul(folder.filename())] = readDisk(folder);
    }

    const Disk& diskAfter(uint64_t step) const {
        // The newest entry not later than the step. With entries for 0, 40 and 90, step 57 finds
        // 40, and step 40 finds itself.
        return std::prev(_history.upper_bound(step))->second;
    }

    /// Of the smallest file that the step writes.
    size_t sizeWrittenIn(uint64_t step) const {
        size_t size = SIZE_MAX;
        Disk before = diskAfter(step - 1);
        for (const auto& [name, bytes] : diskAfter(step)) {
            // A file that is new in this step is compared with an empty string. Taking the
            // smallest size keeps a byte limit below it effective whichever file is written first.
            if (before[name] != bytes) size = std::min(size, bytes.size());
        }
        return size;
    }

    int playUntilKilled(uint64_t step, Aim aim, std::mt19937 random) const {
        fs::remove_all(dataFolder());
        return runGame([&](Tour& tour) {
            tour.game().afterStep = [&] {
                *_lastStep = Clock::steps();
                // Armed when the step before has ended, so that the trigger cannot go off during
                // earlier saves.
                if (*_lastStep + 1 == step)
                    arrangeDeath(aim, dataFolder(), sizeWrittenIn(step), random);
            };
            // Called by hand because no step precedes the first, which could otherwise never be
            // armed. It also replaces the step number that the previous run left in the shared
            // memory.
            tour.game().afterStep();
            GetParam().script(tour);
            sleep(1);  // A timer may still be running.
        });
    }

    void expectWholeFiles() const {
        Disk left = readDisk(dataFolder());
        // The step under way at the kill is the one after the last completed. It is taken from the
        // shared memory, not from the step aimed at, because a timer may go off a little later.
        Disk before = diskAfter(*_lastStep), after = diskAfter(*_lastStep + 1);
        // A file that should be there and is not gets a marker for its content, so that its
        // absence is judged by the same comparison as a wrong content.
        for (const auto& [name, bytes] : Disk(after)) left.try_emplace(name, MISSING);
        for (const auto& [name, bytes] : left) {
            // The marker matches only a disk that lacked the file as well: one first saved in this
            // step may be missing or whole, but one that existed before may not be gone.
            EXPECT_TRUE(bytes == before.try_emplace(name, MISSING).first->second ||
                        bytes == after.try_emplace(name, MISSING).first->second)
                << name << " is neither the old file nor the new one";
        }
    }

    /// An error line fails this too.
    static void startAgain(Tour& tour) {
        tour.launch();
        playStartPage(tour);
        for (const std::string& file : AlbumScene::s_Photo) {
            const std::string path = Files::getWritablePath() / fs::path(file);
            tour.expect(path.ends_with(".jpg") && Image::load(path),
                        "the album's photos are whole");
        }
    }

    static constexpr char MISSING[] = "(missing)";
    std::string _folder;
    uint64_t* _lastStep;  ///< Shared with the game's process: the last step that it completed.
    std::map<uint64_t, Disk> _history;  ///< By the step that changed the disk.
};

TEST_P(KillTest, LeavesWholeFilesAndLosesNothingThatWasPaidFor) {
    // An ASSERT inside the helper leaves only the helper, so its failure has to be passed on here.
    ASSERT_NO_FATAL_FAILURE(learnHistory());
    // Read now, as each later run overwrites the shared value.
    const uint64_t length = *_lastStep;
    // The entry for step 0 is not a save.
    const int saves = static_cast<int>(_history.size()) - 1;
    ASSERT_GT(saves, 0);

    const int kills = effort("QUILLDALE_KILLS", AIM_COUNT);
    int halfDone = 0;
    for (int kill = 0; kill < kills; ++kill) {
        // From the last save backwards; every aim meets every save in time.
        const auto aim = static_cast<Aim>(kill % AIM_COUNT);
        // Adding the aim shifts each aim to a different save within one round: with 4 saves, kill
        // 7 has aim 1 and save (1 + 1) % 4 = 2. After 6 * 4 = 24 kills each pair has occurred.
        const int save = (kill / AIM_COUNT + kill % AIM_COUNT) % saves;
        // Seeded with the kill's number, so the same kill picks the same step, byte count or delay
        // in every run.
        std::mt19937 random(kill);
        // Save 0 is the last one. The index stays below `saves`, so the entry for step 0 is never
        // reached.
        const uint64_t step = aim == Aim::Anywhere ? 1 + random() % length
                                                   : std::next(_history.rbegin(), save)->first;
        SCOPED_TRACE(format("kill %d, in step %lu", kill, step));

        const int status = playUntilKilled(step, aim, random);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        expectWholeFiles();
        // Counts the kill if the folder holds more files than readDisk() returns, that is, a .tmp
        // file. This must come before the next start, which works in the same folder.
        halfDone += std::distance(fs::directory_iterator(dataFolder()), {}) >
                    std::ssize(readDisk(dataFolder()));
        ASSERT_EQ(runGame(startAgain), 0) << "the next start";
    }
    std::printf("%d kills over %d saves; %d of them left a temporary file\n", kills, saves,
                halfDone);
}

INSTANTIATE_TEST_SUITE_P(, KillTest, testing::ValuesIn(PLAYS),
                         [](const auto& instance) { return instance.param.name; });

}  // namespace
}  // namespace playtest
