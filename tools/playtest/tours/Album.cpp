/*
 * Writes three files into the writable folder, opens the album from the map and pages through it
 * both ways, comparing what each page shows with the photo it belongs to. The photo is looked up
 * by the file name that the album lists for the page, so the checks hold in whatever order the
 * files come.
 */
#include "Classes/libs/qob_extends/WzUtility.h"
#include "Classes/scenes/AlbumScene.h"
#include "Classes/scenes/MapScene.h"
#include "engine/storage/Files.h"
#include "tools/playtest/core/Tour.h"
#include "tools/playtest/tours/Home.h"

namespace playtest {
namespace {

struct Photo {
    const char* file;
    /// The asset that stands in for a photo; a damaged photo has none.
    const char* picture;
    // The file name without its extension and without the digits up to the first underscore; later
    // underscores stay.
    const char* title;
    // The seconds that lead the file name, or 0 for a name without them.
    int64_t time;
};

constexpr Photo PHOTOS[] = {
    {"1500000000_Smoothie.jpg", "HomeScene/bg.jpg", "Smoothie", 1'500'000'000},
    {"1600000000_Half_written.jpg", nullptr, "Half_written", 1'600'000'000},
    {"photo.jpg", "ui_loading.jpg", "photo", 0},
};
constexpr int PAGES = std::size(PHOTOS);

void savePhotos() {
    for (const Photo& photo : PHOTOS) {
        // The damaged photo is a file that holds just "?": it can be listed, but not decoded.
        Files::writeAtomically(Files::getWritablePath() + photo.file,
                               photo.picture ? Files::readOrLog(photo.picture).value_or("") : "?");
    }
}

/// The pages come in the order of the folder listing, which no tour can choose.
const Photo& photoOnPage(int page) {
    for (const Photo& photo : PHOTOS) {
        if (AlbumScene::s_Photo.at(page - 1) == photo.file) return photo;
    }
    throw Failure{"the album lists a file that is no photo"};
}

void pressToSee(Tour& tour, const std::string& button, int page) {
    // Comes before the tap, because a damaged photo logs its error while the page opens. That page
    // must log exactly one, the others none.
    tour.game().tolerateErrors();
    tour.tapButton(button);
    tour.waitForTransition();
    const Photo& photo = photoOnPage(page);
    tour.expectEqual(tour.game().takeErrors().size(), photo.picture ? 0u : 1u, "the error lines");

    tour.step(format("page %d", page));
    tour.expectEqual(readText(tour, "text_page"), format("%d/%d", page, PAGES), "the page number");
    tour.expectEqual(readText(tour, "text_name"), format("  %s", photo.title), "the title");
    tour.expectEqual(readText(tour, "text_day"), "  " + namespaceWz::WzUtility::getYMD(photo.time),
                     "the date");
    const auto* view = see<ImageView>("pic");
    tour.expectEqual(view ? view->getPictureName() : "nothing",
                     photo.picture ? Files::getWritablePath() + photo.file : "nothing",
                     "the picture");
}

void tourTheAlbum(Tour& tour) {
    savePhotos();
    startAtMap(tour);
    // Held weakly, so that a map destroyed behind the album fails the later check instead of
    // leaving a stale pointer.
    const Weak<MapScene> map = see<MapScene>();

    tour.step("open the album");
    pressToSee(tour, "icon_album", 1);
    // Both directions wrap: next goes from 3 to 1, and previous from 1 to 3.
    for (int page : {2, 3, 1}) pressToSee(tour, "btn_next", page);
    for (int page : {3, 2}) pressToSee(tour, "btn_previous", page);

    tour.tapButton("btn_back");
    tour.waitForTransition();
    tour.step("back on the map");
    tour.expect(map && see<MapScene>() == map, "it is the map that was left");
    // The album was left on page 2, and must open on page 1 again.
    pressToSee(tour, "icon_album", 1);
}

const Listed listed({.name = "album",
                     .summary = "Pages both ways through three photos, one of them damaged",
                     .script = tourTheAlbum});

}  // namespace
}  // namespace playtest
