#include "Classes/levels/steps/Dressing.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tests/support/GameTest.h"

using steps::Dressing;

namespace {

constexpr Vec2 CUT{320, 500};
constexpr char PASTE[] = "Levels/Level4/Paste_1_1.png";

/// The end of an operation on a cut in the middle of an empty scene. Its tools stand aside and
/// aim at the cut.
class DressingScene : public CustomLevelLayer {
public:
    bool init() override {
        if (!initWithUI(Dressing::LAYOUT)) return false;
        dressing.initBox();
        incision = Sprite::createWithSpriteFrameName("needle_0.png");
        incision->setPosition(CUT);
        addToContentLayer(incision);
        for (const char* name : {"stitches", "paste", "binder"}) {
            WzTool* tool = WzTool::create("hand0.png", "hand0.png", "hand0.png");
            tool->setName(name);
            ToolBean* bean = ToolBean::create();
            bean->boneName = "cut";
            tool->setLogicData(bean);
            tool->bindNode(incision);
            addToContentLayer(tool);
            initToolDelegate(tool, std::ssize(getWzTools()));
        }
        dressing.initSpecialTools(incision);
        return true;
    }
    int getSceneIndex() const override { return 3; }

    /// As the tool library calls it when the tool reaches its target.
    void use(const std::string& tool) { dressing.onToolEnterRect(getToolByName(tool), "cut"); }

    Dressing dressing{*this,
                      {.pasteKey = "l3_paste_",
                       .binderKey = "l3_binder_",
                       .pastePicture = [](int) { return PASTE; },
                       .wrap = [](int) {}}};
    Weak<Sprite> incision;
};

class DressingTest : public GameTest {
protected:
    DressingTest() {
        SpriteFrameCache::get().addSheet("Levels/universal_images.plist");
        SpriteFrameCache::get().addSheet("Levels/Level4/level3_images1.plist");
    }
};

/// The incision may go before the operation ends, as it does with a picture that it hangs from:
/// the stitches and the paste then go on without it.
TEST_F(DressingTest, StitchesAndPasteCountAlsoWhenTheIncisionIsGone) {
    for (const bool incisionStays : {true, false}) {
        SCOPED_TRACE(incisionStays ? "with the incision" : "without it");
        auto* level = createRef<DressingScene>();
        ASSERT_TRUE(level);
        scene()->addChild(level);
        const Weak<Sprite> incision = level->incision;

        for (int stitch = 1; stitch <= 4; ++stitch) {
            level->use("stitches");
            if (stitch == 2 && !incisionStays) incision->removeFromParent();
            wait(0.6);
            if (incisionStays) {
                EXPECT_EQ(incision->getSpriteFrame(),
                          SpriteFrameCache::get().findFrame(format("needle1_%d.png", stitch)));
            }
        }
        EXPECT_EQ(level->getToolsDoneCount(), 1);
        EXPECT_EQ(level->getCurrentTool(), level->getToolByName("paste"));

        level->use("paste");
        wait(0.6);
        EXPECT_EQ(level->getToolsDoneCount(), 2);
        EXPECT_EQ(level->getCurrentTool(), level->getToolByName("binder"));
        const Texture* pasteTexture = TextureCache::get().addImage(PASTE);
        const Node* paste = level->find([pasteTexture](Node& node) {
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            return sprite && sprite->getTexture() == pasteTexture;
        });
        EXPECT_EQ(paste != nullptr, incisionStays);
        level->removeFromParent();
        step();
    }
}

}  // namespace
