/*
 * Gives each test an engine of its own and drives it by hand. The constructor points storage at a
 * temporary folder, fixes the random seed and hooks the log and the audio; the destructor unhooks
 * them and reports the error lines that no one took. Touches and waits all come down to steps of
 * the director. Assets come from the real root until a test writes or changes one, which switches
 * to a root inside the temporary folder.
 */
#include "tests/support/EngineTest.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/Audio.h"
#include "engine/core/Background.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/text/Typeface.h"

using namespace engine;
namespace fs = std::filesystem;

EngineTest::EngineTest()
    : _tempFolder(fs::temp_directory_path() / "quilldale-test-XXXXXX"),
      _realAssetRoot(Files::getAssetRoot()) {
    // mkdtemp writes the folder's real name over the six X's in place, so they must stay at the
    // end of the path.
    if (!mkdtemp(_tempFolder.data())) std::abort();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Files::setWritablePath(_tempFolder + "/data");
    Settings::get().reload();
    Background::setDeterministic(true);
    seedRandom(1);
    setLogSink([this](LogLevel level, const std::string& line) {
        (level == LogLevel::Error ? _errors : debugLines).push_back(line);
    });
    Audio::get().setObserver([this](const std::string& path) { sounds.push_back(path); });

    Director::get().runScene(Scene::create());
    step();
}

EngineTest::~EngineTest() {
    // The scene ends while the log sink still listens, so errors from its closing count too. Both
    // hooks capture this object and must be gone before it is.
    Director::get().shutDown();
    Audio::get().setObserver({});
    Audio::get().close();
    setLogSink({});
    for (const std::string& line : _errors) ADD_FAILURE() << "unexpected error line: " << line;
    Files::setAssetRoot(_realAssetRoot);
    std::error_code ignored;
    // Links are removed, not followed, so the real assets that changeAsset links to stay. The
    // error code keeps a failure from throwing out of the destructor.
    fs::remove_all(_tempFolder, ignored);
}

Scene* EngineTest::scene() {
    return Director::get().getRunningScene();
}

void EngineTest::step(int steps) {
    for (int i = 0; i < steps; ++i) Director::get().step();
}

void EngineTest::wait(double seconds) {
    step(static_cast<int>(std::lround(seconds * Clock::STEPS_PER_SECOND)));
}

void EngineTest::press(Vec2 point) {
    Input::touchDown(0, _finger = point);
    step();
}

void EngineTest::moveTo(Vec2 point) {
    Input::touchMove(0, _finger = point);
    step();
}

// Lifts the finger at the point that the last press or move stored.
void EngineTest::release() {
    Input::touchUp(0, _finger);
    step();
}

void EngineTest::tap(Vec2 point) {
    press(point);
    release();
}

// A slide of 20 points takes 3 moves: to 1/3, to 2/3 and to the exact end. One of no length still
// makes one move. The start is copied first, as each moveTo overwrites _finger.
void EngineTest::slideTo(Vec2 point) {
    const Vec2 from = _finger;
    const float moves = std::ceil(from.distanceTo(point) / 8);
    for (int i = 1; i < static_cast<int>(moves); ++i) {
        moveTo(from + (point - from) * (static_cast<float>(i) / moves));
    }
    moveTo(point);
}

void EngineTest::drag(Vec2 from, Vec2 to) {
    press(from);
    slideTo(to);
    release();
}

void EngineTest::writeAsset(const std::string& path, const std::string& bytes) {
    Typeface::get();  // It is loaded once, and the throw-away root does not have it.
    Files::setAssetRoot(_tempFolder + "/assets");
    fs::create_directories(Files::folderOf(Files::fullPath(path)));
    std::ofstream(Files::fullPath(path), std::ios::binary) << bytes;
}

void EngineTest::changeAsset(const std::string& path,
                             const std::function<std::string(std::string)>& edit) {
    // Absolute, because a relative link would be resolved from the folder that the link lies in.
    const fs::path real = fs::absolute(_realAssetRoot);
    std::stringstream text;
    text << std::ifstream(real / path, std::ios::binary).rdbuf();
    const std::string changed = edit(text.str());
    ASSERT_NE(changed, text.str()) << path;
    writeAsset(path, changed);

    // Each folder on its way is the root's own, and leads to the real ones beside it.
    fs::path from = real, to = Files::getAssetRoot();
    // For a/b.txt, the first round links everything in the root except a, and the last everything
    // in a except b.txt. symlink_status looks at the link itself, so whatever already has the name
    // is kept.
    const auto linkTheRest = [&] {
        for (const auto& entry : fs::directory_iterator(from)) {
            const fs::path link = to / entry.path().filename();
            if (!fs::exists(fs::symlink_status(link))) fs::create_symlink(entry.path(), link);
        }
    };
    for (const auto& folder : fs::path(path).parent_path()) {
        linkTheRest();
        from /= folder;
        to /= folder;
    }
    linkTheRest();
}

std::vector<std::string> EngineTest::takeErrors() {
    return std::exchange(_errors, {});
}

void engine::PrintTo(const Vec2& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

void engine::PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << "×" << size.height;
}

void engine::PrintTo(const Rect& rect, std::ostream* out) {
    *out << testing::PrintToString(rect.size) << " at " << testing::PrintToString(rect.origin);
}

testing::AssertionResult isNear(Vec2 actual, Vec2 expected, float tolerance) {
    if (actual.distanceTo(expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << testing::PrintToString(actual) << " is not " << testing::PrintToString(expected);
}
