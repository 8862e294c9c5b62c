/*
 * Fits a fixed shape into the room there is, once for the window's first size and once for the
 * picture inside it.
 */
#include "host/Letterbox.h"

#include <algorithm>

#include "engine/scene/View.h"

using namespace engine;

Size fitToDesktop(Size usableDesktop) {
    constexpr float TITLE_BAR = 48;
    constexpr Size SHAPE{2, 3};  // Whole multiples of it keep the shape exact.
    // A desktop of 1920×900 allows multiples of 320, 960 and 284; the least wins and gives
    // 568×852.
    const float multiple =
        std::min({View::DEFAULT_SIZE.width / SHAPE.width, usableDesktop.width / SHAPE.width,
                  (usableDesktop.height - TITLE_BAR) / SHAPE.height});
    return SHAPE * std::max(1.0f, std::floor(multiple));
}

Rect letterbox(Size picture, Size window) {
    const float scale = std::min(window.width / picture.width, window.height / picture.height);
    const Size size(std::round(picture.width * scale), std::round(picture.height * scale));
    return {{std::floor((window.width - size.width) / 2),
             std::floor((window.height - size.height) / 2)},
            size};
}
