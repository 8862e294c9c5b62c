/*
 * Drives the settings store and the property list reader through real files, checking both what
 * comes back and what is logged. Settings changes live in memory until step() saves them, and
 * reload() goes back to what the file holds, so the tests pair the two to see what was really
 * written. Expected failures are collected with takeErrors(), which also empties the log for the
 * next check.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"
#include "engine/storage/Settings.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

using Storage = EngineTest;

TEST_F(Storage, TheWritesOfAStepAreSavedTogetherWhateverTheirBytes) {
    Settings& settings = Settings::get();
    // The explicit length of 5 keeps the zero byte, at which a plain literal would end. The first
    // three keys share the stem "best", so a store that cuts or confuses them returns the wrong
    // value.
    const std::string keys[] = {std::string("best\0", 5), "best\x01", "best", "3:a\n b", ""};
    for (const std::string& key : keys) settings.setString(key, key + "\n=");
    EXPECT_FALSE(Files::exists(Settings::getFilePath()));

    step();
    // Set after the step and dropped by reload(), so the fallback "none" comes back.
    settings.setString("unsaved", "1");
    settings.reload();
    for (const std::string& key : keys) EXPECT_EQ(settings.getString(key), key + "\n=");
    EXPECT_EQ(settings.getString("unsaved", "none"), "none");
}

TEST_F(Storage, EveryDamagedStoreIsSetAsideAndTheGameStartsFresh) {
    Settings& settings = Settings::get();
    settings.setString("coins", "120");
    step();
    const std::string path = Settings::getFilePath();
    const std::string whole = *Files::read(path);
    std::string altered = whole;
    // Swaps one byte and keeps the length, so comparing sizes alone would not reveal the damage.
    altered[whole.size() - 2] = '9';

    const std::pair<std::string, std::string> cases[] = {
        {whole.substr(0, whole.size() - 3), ".damaged"}, {altered, ".damaged2"}, {"", ".damaged3"}};
    // The order of the cases matters: files set aside earlier stay in place, so the suffix counts
    // up from ".damaged" to ".damaged3".
    for (const auto& [bytes, suffix] : cases) {
        Files::writeAtomically(path, bytes);
        settings.reload();
        EXPECT_EQ(settings.getString("coins"), "");
        settings.setString("coins", "5");
        step();
        EXPECT_EQ(Files::read(path + suffix), bytes);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("damaged")));
    }
}

TEST_F(Storage, AFailedSaveKeepsTheOldFileAndIsMadeUpForByTheNext) {
    Settings& settings = Settings::get();
    settings.setString("coins", "1");
    step();
    const std::string before = *Files::read(Settings::getFilePath());

    // Even root can't write a file where a folder is.
    const std::string obstacle = Settings::getFilePath() + ".tmp";
    std::filesystem::create_directory(obstacle);
    settings.setString("coins", "2");
    // step(10) with the obstacle in place must still log a single line.
    step(10);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_EQ(Files::read(Settings::getFilePath()), before);

    std::filesystem::remove(obstacle);
    // A new change sets off the next save, which must also carry the coins that failed before: the
    // file goes from 1 straight to 2.
    settings.setString("gems", "3");
    step();
    settings.reload();
    EXPECT_EQ(settings.getString("coins"), "2");
}

TEST_F(Storage, APropertyListIsReadWholeOrNotAtAll) {
    writeAsset("good.plist",
               "<plist><dict><key>a</key><array><integer>3</integer><real>0.5</real><true/>"
               "<string>x &amp; y</string></array></dict></plist>");
    const ValueVector values = readPropertyList("good.plist")["a"].asVector();
    // Stops the test here on a wrong count, since the lines below index up to values[3].
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0].asInt(), 3);
    EXPECT_EQ(values[1].asDouble(), 0.5);
    EXPECT_TRUE(values[2].asBool());
    EXPECT_EQ(values[3].asString(), "x & y");

    for (const char* bad : {"", "<plist><dict>", "<dict/>", "<plist><real>many</real></plist>",
                            "<plist><dict><key>a</key></dict></plist>"}) {
        writeAsset("bad.plist", bad);
        EXPECT_TRUE(readPropertyList("bad.plist").isNull()) << bad;
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("bad.plist: "))) << bad;
    }
    EXPECT_TRUE(readPropertyList("missing.plist").isNull());
    EXPECT_THAT(takeErrors(), ElementsAre("missing.plist: No such file or directory"));

    // A list that was read before is kept, but not past a change of its file.
    writeAsset("good.plist", "<plist><dict><key>a</key><integer>4</integer></dict></plist>");
    EXPECT_EQ(readPropertyList("good.plist")["a"].asInt(), 4);
    // A torn file must give null, not the list last read from it.
    writeAsset("good.plist", "<plist><dict>");
    EXPECT_TRUE(readPropertyList("good.plist").isNull());
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("good.plist: ")));
}
