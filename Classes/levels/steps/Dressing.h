#pragma once

#include <functional>
#include <string>

#include "Classes/levels/steps/ItemBox.h"
#include "Classes/levels/steps/Stitches.h"

namespace steps {

/// A scene's member for the end of an operation, whose tools are "stitches", "paste" and "binder"
/// in that order: four stitches close the incision, a paste goes on it, and the binder that the
/// child chooses in the item box is wrapped round. The box holds paste designs until the paste is
/// on, and binders from then on. Besides the three calls that `ItemBox` shows, the scene passes on
///
///     void onToolDown(WzTool* tool, Vec2 point) override {
///         CustomLevelLayer::onToolDown(tool, point);
///         _dressing.onToolDown(tool);
///     }
///     void onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) override {
///         _dressing.onToolEnterRect(tool, rect);
///     }
class Dressing {
public:
    /// The scene's layout, which has the item box.
    static constexpr char LAYOUT[] = "UI/level_5.ExportJson";

    struct Kit {
        /// What the saved unlocks of the designs are called, before their numbers.
        std::string pasteKey;
        std::string binderKey;
        /// The picture file of each paste design.
        ItemBox::Names pastePicture;
        float pasteScale = 1;
        /// Where the first stitch begins, from the middle of the target, and how much further the
        /// next ones do.
        Vec2 firstStitch;
        Vec2 stitchPitch;
        /// Heard as a design from the box is used.
        std::string useSound;
        std::function<void()> onPasted = {};
        /// The binder at that position of the box was chosen, and the scene wraps it round.
        std::function<void(int position)> wrap;
    };

    Dressing(CustomLevelLayer& scene, Kit kit) : _scene(scene), _kit(std::move(kit)) {}

    /// After `initWithUI`: finds the item box, and fills it with pastes.
    void initBox();
    /// After the tray: the three tools aim at the incision.
    void initSpecialTools(Sprite* incision);

    void onToolDown(WzTool* tool);
    void onToolEnterRect(WzTool* tool, const std::string& rect);
    ItemBox& getItemBox() { return _item_box; }

private:
    void initPaste();
    void initBinders();
    void fill(const std::string& key, const std::string& pictureStem, const char* logLine,
              std::function<void(int position)> use);
    void sew(WzTool* tool, const std::string& rect);
    void applyPaste(WzTool* tool);
    void showPaste(int position);

    CustomLevelLayer& _scene;
    Kit _kit;
    ItemBox _item_box;
    Stitches _stitches;
    Weak<Sprite> _incision;
};

}  // namespace steps
