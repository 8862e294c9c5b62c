/*
 * Shows the saved photos one page at a time, with date, title and page number taken from the file
 * name and the list. s_Photo must be filled before the scene is made, since init loads the first
 * page. The buttons change _pageIndex, and loadPhoto brings it back into range before it is used.
 */
#include "Classes/scenes/AlbumScene.h"

#include <cstdlib>

#include "Classes/AudioHelper.h"
#include "Classes/libs/qob_extends/WzUtility.h"
#include "Classes/scenes/StoryScene.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"

namespace {

constexpr char INDENT[] = "  ";

int countPhotos() {
    return static_cast<int>(AlbumScene::s_Photo.size());
}

// Parsing stops at the first character that is no digit, so "1500000000_Smoothie.jpg" gives
// 1500000000.
std::string dateOf(const std::string& file) {
    return namespaceWz::WzUtility::getYMD(std::strtoll(file.c_str(), nullptr, 10));
}

/// What stands between the first underscore and the extension.
std::string titleOf(const std::string& file) {
    const size_t underscore = file.find('_');
    // "1500000000_My_Juice.jpg" gives "My_Juice": only the first underscore separates. A name
    // without one keeps its whole stem.
    const std::string rest = underscore == std::string::npos ? file : file.substr(underscore + 1);
    return rest.substr(0, rest.rfind('.'));
}

}  // namespace

Scene* AlbumScene::createScene(bool fromMap) {
    return Scene::createWith(create(fromMap));
}

AlbumScene* AlbumScene::create(bool fromMap) {
    auto* album = createRef<AlbumScene>();
    // Set once the object exists, so code that runs while it is made still sees false.
    if (album) album->initVar(fromMap);
    return album;
}

bool AlbumScene::init() {
    if (!initWithFile("UI/photoalbum.ExportJson")) return false;
    _photoView = findUIChildByName<ImageView>("pic");
    _nameText = findUIChildByName<Text>("text_name");
    _dayText = findUIChildByName<Text>("text_day");
    _pageText = findUIChildByName<Text>("text_page");
    if (!_photoView || !_nameText || !_dayText || !_pageText) return false;
    if (s_Photo.empty()) showPageNumber();  // A page shows its number itself.
    loadPhoto();
    return true;
}

// The sound answers the touch at once, but the action waits for the release.
void AlbumScene::uiButtonCallback(Widget* sender, TouchEventType type) {
    if (type == TouchEventType::Began) playSound("Sounds/Public/button.mp3");
    if (type != TouchEventType::Ended) return;
    const std::string& name = sender->getName();
    if (name == "btn_back") leave();
    else if (name == "btn_previous") turnPage(-1);
    else if (name == "btn_next") turnPage(1);
}

void AlbumScene::turnPage(int step) {
    _pageIndex += step;
    loadPhoto();
}

void AlbumScene::loadPhoto() {
    if (s_Photo.empty()) return;
    // Turns past either end wrap around. With three photos, next from index 2 gives 3 and then 0;
    // previous from 0 gives -1 and then 2.
    if (_pageIndex >= countPhotos()) _pageIndex = 0;
    else if (_pageIndex < 0) _pageIndex = countPhotos() - 1;
    showPageNumber();

    const std::string& file = s_Photo[_pageIndex];
    // A damaged file leaves the frame empty, and not filled with the page before.
    _photoView->loadFileAsync(Files::getWritablePath() + file);
    _dayText->setText(INDENT + dateOf(file));
    _nameText->setText(INDENT + titleOf(file));
}

void AlbumScene::showPageNumber() {
    // The index counts from 0 and the label from 1.
    _pageText->setText(format("%d/%d", _pageIndex + 1, countPhotos()));
}

void AlbumScene::leave() const {
    Director::get().popScene();
    if (!_isFromMap) StoryScene::backToMapScene();
}
