#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/AudioHelper.h"
#include "Classes/libs/qob_extends/WzUserDefault.h"
#include "Classes/libs/runtimetool/tool_core/ToolDelegate.h"
#include "Classes/libs/runtimetool/tool_core/ToolManager.h"
#include "Classes/libs/runtimetool/tool_core/ToolPageControl.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmatureStore.h"
#include "engine/storage/Files.h"
#include "tests/support/RenderTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// A scene that notes what it hears of its tools, except for plain moves.
class Ward : public Layer, public ToolDelegate {
public:
    std::vector<std::string> takeHeard() { return std::exchange(_heard, {}); }

    /// Runs before the event is noted.
    std::function<void(const std::string& event, WzTool*)> react;
    Vec2 previous, current;

    void onToolDown(WzTool* tool, Vec2) override { hear(tool, "down"); }
    void onToolUp(WzTool* tool, Vec2) override { hear(tool, "up"); }
    void onToolMove(WzTool*, Vec2 from, Vec2 to) override {
        previous = from;
        current = to;
    }
    void onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) override {
        hear(tool, "enter", rect);
    }
    void onToolMoveInRect(WzTool* tool, const std::string& rect, Vec2) override {
        hear(tool, "in", rect);
    }
    void onToolLeaveRect(WzTool* tool, const std::string& rect, Vec2) override {
        hear(tool, "leave", rect);
    }

private:
    void hear(WzTool* tool, const std::string& event, const std::string& rect = "") {
        if (react) react(event, tool);
        _heard.push_back(rect.empty() ? event : event + " " + rect);
    }

    std::vector<std::string> _heard;
};

/// A ward whose tray, 200 high, lies along the bottom of the screen. Icons are 80×100 and stand 20
/// apart from (100, 50); the use image is 40×120, held at its middle, and works at its top.
class TrayTest : public RenderTest {
protected:
    static constexpr Vec2 FIRST{140, 100}, SECOND{240, 100}, TIP{0, 60};
    static constexpr const char* ORDINARY = "Default_1,Before_3,Using_1,After_6,Click_2";

    struct Row {
        std::string effects = ORDINARY;
        std::string logic = "BonesLogic";
        int page = 1;
        std::string icon = "icon.png";
        std::string particle;
        std::string offset;
    };

    TrayTest() {
        const std::string clink = "Sounds/Level1/large_metal_clippers.mp3";
        writeAsset(clink, Files::read(clink).value());
        writeSheet("tools", {{"icon.png", RED, {80, 100}},
                             {"lit.png", GREEN, {80, 100}},
                             {"use.png", BLUE, {40, 120}},
                             {"shadow.png", BLACK, {80, 20}}});
        SpriteFrameCache::get().addSheet("tools.plist");
        writePicture("dot.png", picture({"W"}));
        writeAsset("puff.plist",
                   "<plist><dict><key>picture</key><string>dot.png</string></dict></plist>");
    }

    // A finger that is still down must be lifted while the handlers have their test.
    void TearDown() override { release(); }
    // A landing sounds through the game's helper, which would keep this test's settings folder.
    ~TrayTest() override {
        AudioHelper::destroy();
        namespaceWz::WzUserDefault::destroy();
    }

    static ToolManager& manager() { return *ToolManager::getInstance(); }

    /// Replaces the ward with a new one, and answers its first tool.
    WzTool* build(const std::vector<Row>& rows) {
        std::string table =
            "defaultImg,page,logic,particle,offset,defaultEffect,beforeEffect,usingEffect,"
            "afterEffect,clickEffect,selectImg,useImg,shadowImg,toolName,boneName,boneCount,"
            "anchorPoint,dragPoint,responsePoint,actionPoint,targetPath\r\n";
        for (const Row& row : rows) {
            table +=
                format(R"(%s,%d,%s,%s,"%s",%s,)", row.icon.c_str(), row.page, row.logic.c_str(),
                       row.particle.c_str(), row.offset.c_str(), row.effects.c_str());
            table += R"(lit.png,use.png,shadow.png,swab,spot,2,"{0.5,0}","{0.5,0.5}","{0.5,1}",)"
                     "\"{0,0}\",dot.png\r\n";
        }
        writeAsset("tools.csv", table);

        if (ward) ward->removeFromParent();
        ward = add(makeRef<Ward>());
        manager().clear(true);
        manager().registerManager(ward, 1);
        tray = ToolPageControl::create("tools.csv", 200, {100, 50}, 20);
        tray->setPosition(320, 100);
        ward->addChild(tray, 100);
        return tray->getTools().front();
    }
    WzTool* build() { return build({Row()}); }

    /// Presses there and moves up until the tool follows the finger.
    void pickUp(Vec2 at = FIRST) {
        press(at);
        moveTo(at + Vec2(0, 11));
        moveTo(at + Vec2(0, 12));
    }
    void moveTipTo(Vec2 point) { moveTo(point - TIP); }

    /// The bones "spot_1", "spot_2" and "foam" show 100×100 pictures from (100, 500), (300, 500)
    /// and (100, 700), of which only the upper left quarter is opaque. "bare" has no picture.
    Armature* addPatient() {
        writePicture("body.png", picture({"R.GG", "..GG"}, 50));
        writeAsset("body.plist",
                   "<plist><dict><key>picture</key><string>body.png</string><key>frames</key><dict>"
                   "<key>spot.png</key><dict><key>rect</key><string>{0,0,100,100}</string></dict>"
                   "</dict></dict></plist>");
        writeAsset("body.ExportJson", R"({"name": "body", "sheets": ["body.plist"], "bones": [
            {"name": "spot_1", "x": 150, "y": 550, "displays": [{"frame": "spot.png"}]},
            {"name": "spot_2", "x": 350, "y": 550, "displays": [{"frame": "spot.png"}]},
            {"name": "foam", "x": 100, "y": 700, "scaleX": 2,
             "displays": [{"frame": "spot.png", "anchor": [0, 0]}]},
            {"name": "bare"}]})");
        ArmatureStore::add("body.ExportJson");
        return add(Armature::create("body"), -1);
    }

    static testing::AssertionResult liesInTray(const Tool* tool) {
        const Sprite* icon = tool->getDefaultImg();
        if (!icon->isVisible() || icon->getOpacity() != 255 || tool->getScale() != 1) {
            return testing::AssertionFailure() << "its icon is hidden, dim or swollen";
        }
        if (tool->getUseImg()->isVisible() || tool->getSelectImg()->isVisible()) {
            return testing::AssertionFailure() << "more than its icon shows";
        }
        if (tool->isActionLock() || tool->getLocalZOrder() != 0) {
            return testing::AssertionFailure() << "it is busy or raised";
        }
        return isNear(tool->getUseImg()->getPosition(), tool->getOrigins().useOrigin);
    }

    Weak<Ward> ward;
    Weak<ToolPageControl> tray;
};
