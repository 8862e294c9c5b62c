/*
 * Runs the decorating of the drink: the open tab fills a shared item box, and using an item there
 * puts its picture on the glass or swaps the one already in its place. The choice is recorded by
 * category, and that record decides when the done button appears and where the hint points.
 * Leaving by the skip or the done button hands this scene to the next one, which copies the
 * choices out of it.
 */
#include "Classes/levels/level6/Level6_2.h"

#include <algorithm>

#include "Classes/levels/level6/Level6.h"
#include "Classes/levels/level6/Level6_3.h"
#include "engine/scene/Director.h"

using namespace smoothie;
using steps::ItemBox;

namespace {

constexpr char SKIP_QUESTION[] =
    "You had not finished the decoration for your smoothie. Are you sure you want to SKIP it?";

/// From the top down.
constexpr Category TABS[] = {FROSTING, ORNAMENT, STICKER, SUCKER};
// Indexed by Category, so in the order ornament, frosting, sticker, sucker, and not in that of
// TABS. The frosting at 4 covers the ornament at 3, and the sucker at 1 stands behind both, just
// before the glass.
constexpr int DECORATION_Z[CATEGORY_COUNT] = {3, 4, 5, 1};
constexpr int GLASS_Z = 0, GLASS_FRONT_Z = 6;
/// There is no tray for the box to stand on, and it must leave the glass free.
constexpr Vec2 BOX_DROP{0, -122};

}  // namespace

Scene* Level6_2::createScene(int model) {
    return Scene::createWith(create(model));
}

void Level6_2::loadResourcesAsync() {
    addImageAsync(TERRACE);
    addSheetAsync(SHEET);
    CustomLevelLayer::loadResourcesAsync();
}

bool Level6_2::init() {
    if (!initWithUI("UI/level_6_2.ExportJson")) return false;
    setBackground(TERRACE);
    initWidget();
    initThings();
    showHint();
    return true;
}

void Level6_2::initWidget() {
    _btn_done = findUIChildByName("btn_done");
    if (_btn_done) _btn_done->setVisible(false);
    for (const Category category : TABS) {
        auto* tab = findUIChildByName(format("icon_%s", nameOf(category)));
        // From here on icon_frosting is called frosting, so that uiCheckboxCallback() and
        // findNextControl() can look a tab up by nameOf() alone.
        if (tab) tab->setName(nameOf(category));
    }
    _item_box.build(*this);
    if (auto* panel = _item_box.getPanel()) panel->setPosition(panel->getPosition() + BOX_DROP);
}

void Level6_2::initThings() {
    const std::string glass = format("glass_%s.png", wordFor(Level6::_fruit_color));
    auto* juice = Sprite::createWithSpriteFrameName(glass);
    if (juice) juice->setColor(Level6::getJuiceTint());
    placeGlass(*this, juice, GLASS_Z);
    placeGlassFront(*this, GLASS_FRONT_Z);
}

void Level6_2::uiCheckboxCallback(CheckBox* tab, CheckBoxEventType type) {
    const auto* category = std::ranges::find(TABS, tab->getName(), nameOf);
    if (category == std::end(TABS)) return;
    const bool opens = type == CheckBoxEventType::Selected;
    if (_current_tab && _current_tab.get() != tab) _current_tab->setSelected(false);
    _current_tab = opens ? tab : nullptr;
    if (opens) changeScrollView(*category);
    _item_box.setVisible(opens);
    showHint();
}

void Level6_2::changeScrollView(Category category) {
    _current_category = category;
    const std::string stem = format("%s_", nameOf(category));
    _item_box.fill({
        .key = ItemBox::numbered("l6_" + stem),
        .picture = ItemBox::numbered(stem, "_icon.png"),
        .popupPicture = ItemBox::numbered(stem, ".png"),
        .offersVideo = false,
        .onUse = [this, category](int position) { decorate(category, position + 1); },
    });
}

void Level6_2::uiButtonCallback(Widget* sender, TouchEventType type) {
    // The item box is asked first, and a press that it takes goes no further.
    if (type != TouchEventType::Ended || _item_box.press(sender, type)) return;
    const auto& name = sender->getName();
    if (name == "btn_skip") askToSkip(SKIP_QUESTION, [this] { go2_3(); });
    else if (name == "btn_done") go2_3();
    else CustomLevelLayer::uiButtonCallback(sender, type);
}

void Level6_2::decorate(Category category, int item) {
    Weak<Sprite>& decoration = _decorations[category];
    if (decoration) {
        // A second choice only changes the frame; the node keeps its place and depth.
        decoration->setSpriteFrame(frameOf(category, item));
    } else {
        decoration = createDecoration(category, item);
        addToContentLayer(decoration.get(), DECORATION_Z[category]);
    }
    _chosen_items[category] = item;
    // With the choices 2, 1, 4 and -1 one category is still open and the button stays hidden.
    if (_btn_done) _btn_done->setVisible(std::ranges::count(_chosen_items, UNCHOSEN) == 0);
    showHint();
}

/// Null while the open box waits for its first choice.
Widget* Level6_2::findNextControl() const {
    if (_current_tab && _chosen_items[_current_category] == UNCHOSEN) return nullptr;
    // The first open category in the order of TABS comes next, and once none is left, the done
    // button.
    for (const Category category : TABS) {
        if (_chosen_items[category] == UNCHOSEN) return findUIChildByName(nameOf(category));
    }
    return _btn_done;
}

void Level6_2::showHint() {
    // The old hint goes first, so that none remains when there is no next control.
    dismissIndicator();
    if (const Widget* next = findNextControl()) {
        showIndicator(next->getWorldBox().at(anchor::LEFT) - Vec2(10, 0), Direction::Right);
    }
}

void Level6_2::go2_3() {
    // The choices are copied while createScene() runs, before this scene is replaced.
    Director::get().replaceScene(Level6_3::createScene(0, this), FADE_SECONDS);
}
