/*
 * Drives the settings through DataHelper and compares both the values it returns and the bytes of
 * the XML file beneath. Some tests write the file themselves, to see how foreign or broken content
 * is read. Others take permissions away and run as a lowered user, since root is not held back by
 * them. Expected failures are collected with takeErrors, so the messages and their number are
 * checked too.
 */
#include "Classes/DataHelper.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "Classes/SavedData.h"
#include "Classes/libs/qob_extends/WzUserDefault.h"
#include "engine/storage/Files.h"
#include "tests/support/GameTest.h"

namespace fs = std::filesystem;
using namespaceWz::WzUserDefault;
using namespaceWz::WzXML;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

constexpr char EMPTY_FILE[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<WzUserDefaultRoot/>\n";

/// While it lives, file permissions hold even in tests that are run by root.
class Unprivileged {
public:
    // The folder is opened to other users before the switch, because afterwards the process no
    // longer owns it and could neither change nor perhaps enter it.
    explicit Unprivileged(const std::string& folder) {
        constexpr uid_t NOBODY = 65534;
        fs::permissions(folder, fs::perms(0755));
        // An ordinary user is left as is, since the first half of the condition already holds. For
        // root just the effective id changes, which is why the destructor can switch back.
        EXPECT_TRUE(_user != 0 || seteuid(NOBODY) == 0);
    }
    ~Unprivileged() { EXPECT_EQ(seteuid(_user), 0); }

private:
    // Initialised before the constructor's body runs, so it holds the user from before the switch.
    uid_t _user = geteuid();
};

class XmlSettings : public GameTest {
protected:
    // Several tests take write permission from the folder; the owner gets it back here, before the
    // base class is torn down.
    ~XmlSettings() override { fs::permissions(folder, fs::perms::owner_all); }

    std::string contents() const { return Files::read(path).value_or("no file"); }
    void write(const std::string& bytes) const { Files::writeAtomically(path, bytes); }

    DataHelper& data = *DataHelper::getInstance();
    const std::string folder = Files::getWritablePath();
    // Built from the folder, which therefore has to be declared first.
    const std::string path = folder + "WzUserDefault.xml";
};

TEST_F(XmlSettings, TheFileHasOneElementForEachKeyAndSurvivesARestart) {
    // Asking for a missing key returns the fallback without storing it: the file holds just an
    // empty root.
    EXPECT_EQ(data.getInt("x", 7), 7);
    EXPECT_EQ(contents(), EMPTY_FILE);

    data.setInt(saved::CAR_WAY_POINT, 2);
    data.setFloat("volume", 0.5f);
    data.setData("on", true);
    data.setData("far", -1.25);
    data.setData("text", "<1> & </2>");
    // A map has no text form in this file, so it leaves no element in the expected text.
    data.setData("map", ValueMap{{"a", 1}});
    // Setting a key again changes its element in place, so it stays first and appears once.
    data.setData(saved::CAR_WAY_POINT, 3);
    EXPECT_EQ(contents(), R"(<?xml version="1.0" encoding="UTF-8"?>
<WzUserDefaultRoot>
    <053b58aa1499385e0b4c5e11164fe2b898672112>3</053b58aa1499385e0b4c5e11164fe2b898672112>
    <volume>0.500000</volume>
    <on>true</on>
    <far>-1.250000</far>
    <text>&lt;1&gt; &amp; &lt;/2&gt;</text>
</WzUserDefaultRoot>
)");

    restart();
    EXPECT_EQ(data.getInt(saved::CAR_WAY_POINT, 0), 3);
    EXPECT_EQ(data.getFloat("volume", 1), 0.5f);
    EXPECT_TRUE(data.getBool("on", false));
    EXPECT_EQ(data.getDouble("far", 0), -1.25);
    EXPECT_EQ(data.getString("text", ""), "<1> & </2>");

    data.reset();
    EXPECT_EQ(data.getFloat("volume", 1), 1);
    EXPECT_EQ(contents(), EMPTY_FILE);
}

TEST_F(XmlSettings, AFileWrittenByHandIsReadLeniently) {
    // The root's name is not checked, and names that start with a digit are accepted. Each element
    // below is a case of its own.
    write(
        "<r><!-- <1> --><7up> -12abc</7up><_7up>x</_7up><yes>TRUE</yes><8/>"
        "<raw><![CDATA[<1></2>]]></raw></r>");
    // Leading space is skipped and reading stops at the first letter, so " -12abc" gives -12.
    EXPECT_EQ(data.getInt("7up", 5), -12);
    EXPECT_EQ(data.getInt("7UP", 5), 5);
    // The element exists, so text that is no number counts as 0 and the fallback is not used.
    EXPECT_EQ(data.getDouble("_7up", 5), 0);
    // Just the exact lower-case word is true; "TRUE" reads as false although the fallback is true.
    EXPECT_FALSE(data.getBool("yes", true));
    EXPECT_EQ(data.getString("raw", ""), "<1></2>");
    // An element without text counts as missing, so here the fallback does apply.
    EXPECT_EQ(data.getInt("8", 5), 5);
    data.setInt("8", 1);
    EXPECT_EQ(data.getInt("8", 5), 1);
    EXPECT_THAT(contents(), testing::HasSubstr("<!-- <1> -->"));
}

TEST_F(XmlSettings, ADamagedFileGivesFallbacksAndIsLeftAlone) {
    // Even where a complete element precedes the damage, as in "<r><a>1</a>", its value is not
    // used.
    for (const char* damaged :
         {"", "plain text", "<", "<r><a>1</a>", "<r><a>1</a></q>", "<r><!-- "}) {
        SCOPED_TRACE(damaged);
        write(damaged);
        EXPECT_EQ(data.getInt("a", 7), 7);
        data.setInt("a", 2);
        EXPECT_EQ(contents(), damaged);
        // One error comes from the read and one from the write, which gives up without touching
        // the file.
        EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("read root node error"),
                                              StartsWith("read root node error")));
    }
}

TEST_F(XmlSettings, AKeyThatIsNoElementNameCannotSpoilTheFile) {
    data.setInt("a-1.b", 1);
    // Each of the four is refused with one error: empty, with a space, starting with a hyphen, and
    // containing a bracket. The key before them shows that hyphens, digits and dots are fine after
    // the first letter.
    for (const char* key : {"", "two words", "-a", "a>"}) data.setInt(key, 2);
    EXPECT_EQ(takeErrors().size(), 4u);
    EXPECT_EQ(data.getInt("a-1.b", 0), 1);
}

TEST_F(XmlSettings, AWriteReplacesTheFileInsteadOfRewritingIt) {
    data.setInt("a", 1);
    const std::string before = contents();
    // The link is a second name for the same file. Writing in place would change the bytes under
    // both names, while a replacement leaves the old ones under this name.
    fs::create_hard_link(path, folder + "old");
    data.setInt("a", 2);
    EXPECT_EQ(Files::read(folder + "old"), before);
    EXPECT_EQ(data.getInt("a", 0), 2);
}

TEST_F(XmlSettings, AReadOnlyFolderKeepsWhatItHas) {
    data.setInt("a", 1);
    fs::permissions(folder, fs::perms(0555));
    // The folder's mode stops files from being created or removed in it, and the file's own mode
    // stops writing in place, so both ways to change it are closed.
    fs::permissions(path, fs::perms(0444));
    // Comes after the permission changes, which need the owner, and ends before the fixture's
    // destructor, which needs the owner again.
    const Unprivileged user(tempFolder());
    data.setInt("a", 2);
    data.reset();
    EXPECT_THAT(takeErrors(),
                ElementsAre(testing::HasSubstr("cannot be saved"), "Error deleting file"));
    EXPECT_EQ(data.getInt("a", 0), 1);
}

TEST_F(XmlSettings, WithoutAFileInAReadOnlyFolderThereAreOnlyFallbacks) {
    fs::permissions(folder, fs::perms(0555));
    const Unprivileged user(tempFolder());
    // The file can be neither found nor created, so there is no instance, yet the helper still
    // answers with fallbacks.
    EXPECT_EQ(WzUserDefault::getInstance(), nullptr);
    data.setString("a", "b");
    EXPECT_EQ(data.getString("a", "fallback"), "fallback");
    EXPECT_THAT(takeErrors(), testing::Not(IsEmpty()));
}

TEST_F(XmlSettings, AnUnreadableFileIsNotReplaced) {
    data.setInt("a", 1);
    // With the folder open to everyone, replacing the file would succeed. A failed read must
    // therefore not be taken for an empty file, or the saved value would be lost.
    fs::permissions(folder, fs::perms::all);
    fs::permissions(path, fs::perms::none);
    {
        // Limited to this block, because restoring the file's mode afterwards takes the owner's
        // rights.
        const Unprivileged user(tempFolder());
        data.setInt("b", 2);
        EXPECT_THAT(takeErrors(),
                    ElementsAre("can not read xml file", StartsWith("read root node error")));
    }
    fs::permissions(path, fs::perms::owner_all);
    EXPECT_EQ(data.getInt("a", 0), 1);
}

TEST_F(XmlSettings, ABackupIsACopy) {
    EXPECT_FALSE(WzXML::backupXMLFile(path, folder + "copy"));
    EXPECT_THAT(takeErrors(), Contains("the source file is NOT exist!"));
    data.setInt("a", 1);
    EXPECT_TRUE(WzXML::backupXMLFile(path, folder + "copy"));
    EXPECT_EQ(Files::read(folder + "copy"), contents());
}

}  // namespace
