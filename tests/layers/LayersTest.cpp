// Holds every #include to the order of the layers.

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

/// A file may include from its own rank and below. The first folder that fits a path counts.
constexpr std::pair<std::string_view, int> RANKS[] = {
    {"tests/", 8},
    {"tools/", 7},
    {"host/", 6},
    {"Classes/scenes/", 5},
    {"Classes/levels/", 5},
    {"Classes/minigames/", 5},
    {"Classes/framework/", 4},
    {"Classes/libs/runtimetool/", 3},
    {"Classes/platform_bridges/", 1},
    {"Classes/", 2},
    {"engine/", 0},
};

/// The few calls that must go up within the game.
const std::set<std::string> WAYS_UP = {
    "Classes/AppScenes.cpp",
    "Classes/framework/LevelCreators.cpp",
    "Classes/framework/LevelExits.cpp",
    "Classes/platform_bridges/jni/AndroidStart.cpp",
};

/// Tests that measure the platform itself, without the engine.
const std::set<std::string> INSTRUMENTS = {"tests/sound/Listener.cpp",
                                           "tests/window/BareWindow.cpp"};

// Compared with the beginning of an include: "SDL" fits SDL2/SDL.h and "GL" fits GLES3/gl3.h.
const std::vector<std::string_view> PLATFORM_LIBRARIES = {"SDL", "GL", "EGL", "box2d"};
const std::vector<std::string_view> SLOW_TO_COMPILE = {"nlohmann", "regex", "filesystem",
                                                       "iostream"};

struct Source {
    std::vector<std::string> own;        ///< In quotes.
    std::vector<std::string> libraries;  ///< In angle brackets.
};

// Reads lines and does not preprocess: an include inside an #if counts whatever the condition, and
// one that is indented is not seen.
Source readSource(const fs::path& path) {
    Source source;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        const size_t open = line.find_first_of("\"<");
        if (!line.starts_with("#include") || open == line.npos) continue;
        (line[open] == '"' ? source.own : source.libraries)
            .push_back(line.substr(open + 1, line.find_first_of("\">", open + 1) - open - 1));
    }
    return source;
}

// Relies on the order of RANKS: "Classes/" stands after its own subfolders, so
// Classes/platform_bridges/AdsManager.h gets 1 and Classes/AppDelegate.h gets 2. A path outside
// the project's folders, such as "map", gets -1.
int rankOf(std::string_view path) {
    for (const auto& [folder, rank] : RANKS) {
        if (path.starts_with(folder)) return rank;
    }
    return -1;
}

class LayersTest : public testing::Test {
protected:
    LayersTest() {
        const fs::path root = SOURCE_FOLDER;
        for (const char* folder : {"Classes", "engine", "host", "tools", "tests"}) {
            for (const fs::path& path : fs::recursive_directory_iterator(root / folder)) {
                if (path.extension() == ".h" || path.extension() == ".cpp")
                    sources[path.lexically_relative(root)] = readSource(path);
            }
        }
    }

    // Looks only at what the file includes itself, and gathers faults so that one run shows them
    // all. The path must be a key of `sources`, as at() throws otherwise.
    void forbid(const std::string& path, const std::vector<std::string_view>& libraries) {
        for (const std::string& included : sources.at(path).libraries) {
            const auto isIncluded = [&](auto library) { return included.starts_with(library); };
            if (std::ranges::any_of(libraries, isIncluded))
                faults.push_back(path + ": " + included);
        }
    }

    void collectHeaders(const std::string& path, std::set<std::string>& headers) const {
        for (const std::string& header : sources.at(path).own) {
            // insert() tells whether the header is new, which stops the recursion at cycles and at
            // headers already visited. One that is not among the sources is passed over here, and
            // reported by IncludesPointDown.
            if (sources.contains(header) && headers.insert(header).second)
                collectHeaders(header, headers);
        }
    }

    std::map<std::string, Source> sources;
    std::vector<std::string> faults;
};

TEST_F(LayersTest, IncludesPointDown) {
    std::set<std::string> waysUp;
    for (const auto& [path, source] : sources) {
        for (const std::string& header : source.own) {
            // An unknown name is caught first because its rank would mean nothing. After that an
            // equal or lower rank passes: Classes/SavedData.h (2) may include a bridge (1), but an
            // engine file (0) may not include Classes/SavedData.h. The listed exceptions may go up
            // only within Classes/.
            if (!sources.contains(header))
                faults.push_back(path + ": " + header + " is not named from the project's root");
            else if (rankOf(header) <= rankOf(path)) continue;
            else if (WAYS_UP.contains(path) && header.starts_with("Classes/")) waysUp.insert(path);
            else faults.push_back(path + ": " + header + " lies above it");
        }
        for (const std::string& library : source.libraries) {
            // A project header in angle brackets would land among the libraries and escape the
            // comparison of ranks above.
            if (rankOf(library) >= 0) faults.push_back(path + ": " + library + " needs quotes");
        }
    }
    EXPECT_THAT(faults, IsEmpty());
    // Equality works both ways: a listed file that no longer includes anything above it fails the
    // test, so the list cannot outlive its need.
    EXPECT_EQ(waysUp, WAYS_UP) << "an exception is no longer needed";
}

TEST_F(LayersTest, OnlyTheEngineAndTheHostKnowThePlatformsLibraries) {
    for (const auto& [path, source] : sources) {
        // Only direct includes are checked, so a tool or test may still get a platform library
        // through an engine header.
        if (!path.starts_with("engine/") && !path.starts_with("host/") &&
            !INSTRUMENTS.contains(path))
            forbid(path, PLATFORM_LIBRARIES);
    }
    EXPECT_THAT(faults, IsEmpty());
}

TEST_F(LayersTest, HeadersThatTheGameIncludesAreLight) {
    std::set<std::string> headers;
    for (const auto& [path, source] : sources) {
        // Gathers headers at any depth, so a heavy one hidden behind several engine headers is
        // found. The .cpp files are only starting points and may include what they like.
        if (path.starts_with("Classes/")) collectHeaders(path, headers);
    }
    // Proves that the search got as far as the engine; an empty set would pass the checks below
    // without testing anything.
    ASSERT_TRUE(headers.contains("engine/scene/Node.h"));
    for (const std::string& header : headers) {
        forbid(header, PLATFORM_LIBRARIES);
        forbid(header, SLOW_TO_COMPILE);
    }
    EXPECT_THAT(faults, IsEmpty());
}

}  // namespace
