/*
 * Shows a particle effect as a series of photographs. The system is run once to learn how long it
 * lasts, reset, and then stepped from moment to moment, each time drawn into a texture. The cells
 * reach the page only after the last photograph, because the area they share grows with each one.
 */
#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "tools/contact/Subjects.h"

namespace contact {

using namespace engine;

namespace {

constexpr int MOMENTS = 7;
constexpr int MOST_STEPS = 3 * Clock::STEPS_PER_SECOND;
/// With the emitter in its middle, this holds all that could be seen of it in a window.
constexpr Size FIELD{1280, 1920};

/// Until its last particle is gone, or for a while if it never ends.
int stepsOfLife(ParticleSystem& system) {
    // Found by running the system, for three seconds at most. The reset afterwards lets the caller
    // start again from step 0.
    int steps = 0;
    for (; steps < MOST_STEPS && (system.isEmitting() || system.countParticles() > 0); ++steps)
        system.update(Clock::STEP);
    system.resetSystem();
    return steps;
}

/// `area`, grown to hold whatever is not backdrop.
Rect withPaint(Rect area, const Image& image, Color backdrop) {
    constexpr Size ROOM{20, 20};
    for (int row = 0; row < image.getHeight(); ++row) {
        for (int column = 0; column < image.getWidth(); ++column) {
            if (image.getPixel(column, row) == backdrop) continue;
            // Image rows count down while points count up, so row 0 lies at y = 1920.
            const Vec2 point(static_cast<float>(column), FIELD.height - static_cast<float>(row));
            area = area.unionWith(Rect::around(point, ROOM));
        }
    }
    return area;
}

}  // namespace

bool showParticles(Page& page, const Options& options) {
    ParticleSystem* system = ParticleSystem::create(options.asset);
    if (!system) return false;
    Node* field = LayerColor::create(options.backdrop, FIELD);
    field->addChild(system);
    system->setPosition(FIELD.center());

    const int count = options.moments > 0 ? options.moments : MOMENTS;
    const int life = stepsOfLife(*system);
    std::vector<Cell*> moments;
    Rect area = Rect::around(FIELD.center(), {120, 120});
    for (int moment = 0, steps = 0; moment < count; ++moment) {
        // Each moment is the middle of an equal share of the life: 140 steps and 7 moments give
        // steps 10, 30, 50 and so on to 130. `steps` carries over, since the system only runs
        // forward.
        for (; steps < (2 * moment + 1) * life / (2 * count); ++steps) system->update(Clock::STEP);
        RenderTexture camera(FIELD);
        camera.draw(field);
        auto image = camera.readImage();
        if (!image) return false;
        area = withPaint(area, *image, options.backdrop);

        Sprite* photo = Sprite::createWithTexture(Texture::create(std::move(*image)));
        // Keeps the cell's coordinates equal to the field's, so that the area and the emitter's
        // mark fit the photograph.
        photo->setAnchorPoint(anchor::BOTTOM_LEFT);
        moments.push_back(makeRef<Cell>(format("%.2f s", steps * Clock::STEP), photo));
    }
    page.addHeading(format("within %.0f×%.0f points", area.size.width, area.size.height));
    for (Cell* moment : moments) {
        moment->setArea(area);
        moment->markPoint(FIELD.center());
        // Beyond seven moments the pictures shrink no further but go on in new rows.
        page.addCell(moment, Page::scaleToFit(area, std::min(count, MOMENTS)));
    }
    return true;
}

}  // namespace contact
