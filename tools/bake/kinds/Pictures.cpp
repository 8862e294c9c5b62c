/*
 * Renders drawings into single pictures or into one sprite sheet. A single picture goes from its
 * source straight to files at both densities. For a sheet, the folder is first expanded into one
 * source per frame and variant, then the frames are rendered in parallel and written together.
 */
#include "tools/bake/kinds/Pictures.h"

#include "tools/bake/core/Job.h"
#include "tools/bake/core/Parallel.h"
#include "tools/bake/core/VariantSets.h"
#include "tools/bake/image/Encode.h"
#include "tools/bake/svg/Render.h"

namespace bake {
namespace {

void bakePicture(Job& job, const std::string& extension) {
    const auto& [path, stem, variant] = job.source();
    writeBothDensities(job, stem, extension, renderDrawing(job, path, variant, DENSITY));
}

/// "a.svg" is the frame "a.png", and "a.jpg.svg" the frame "a.jpg".
std::string frameNameOf(const std::string& file) {
    // Keeps an inner ".jpg" as the frame's extension.
    if (!file.ends_with(".svg")) throw BakeError("only drawings can be frames");
    const std::string stem = file.substr(0, file.rfind('.'));
    return stem.ends_with(".jpg") ? stem : stem + ".png";
}

std::vector<Source> findFrames(Job& job) {
    std::vector<Source> frames;
    for (const auto& file : job.list(job.source().path)) {
        const std::string path = job.source().path + file;
        within(file, [&] {
            // One file can give several frames, one for each variant. The source's stem here holds
            // the whole frame name, extension included.
            for (auto& [name, variant] : VariantSets(job, path).expand(file, job.source().variant))
                frames.push_back({path, frameNameOf(name), std::move(variant)});
        });
    }
    return frames;
}

}  // namespace

void bakePng(Job& job) {
    bakePicture(job, ".png");
}

void bakeJpeg(Job& job) {
    bakePicture(job, ".jpg");
}

void bakeSheet(Job& job) {
    const auto sources = findFrames(job);
    // Sized beforehand so that each task fills only its own slot: no lock is needed, and the order
    // stays that of the sources.
    std::vector<Frame> frames(sources.size());
    parallelFor(sources.size(), [&](size_t index) {
        const Source& frame = sources[index];
        frames[index] = within(frame.stem, [&] {
            return trimmedFrame(frame.stem, renderDrawing(job, frame.path, frame.variant, DENSITY));
        });
    });
    writeSheet(job, job.source().stem, frames);
}

}  // namespace bake
