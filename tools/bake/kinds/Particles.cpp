/*
 * Checks a particle file field by field and writes it out as a property list. The checks run
 * before the write, so a file that fails leaves no output. Pictures may come from the named
 * sheet's frames or from assets of their own.
 */
#include "tools/bake/kinds/Particles.h"

#include "tools/bake/core/Job.h"
#include "tools/bake/core/PropertyList.h"
#include "tools/bake/core/Schema.h"

namespace bake {

void bakeParticles(Job& job) {
    const Json particles = readJson(job, job.source().path, job.source().variant);
    std::set<std::string> frames;
    // Runs before the schema check, since the picture check needs the frame names. A "sheet" that
    // is not text is passed over here and reported by checkObject below.
    if (const auto sheet = particles.find("sheet"); sheet != particles.end() && sheet->is_string())
        frames = keysUnder(job.readAsset(*sheet), "frames");

    const Check picture = [&](const Json& name) {
        is::text(name);
        if (!frames.contains(name) && !job.assetExists(name))
            throw BakeError("there is no picture " + name.dump());
    };
    const Check range = is::numberOr(2);
    const Check share = is::between(0, 1);
    const Schema schema = {
        {"sheet", is::text},      {"picture", is::oneOrMore(picture)},
        {"duration", is::number}, {"rate", is::number},
        {"burst", is::whole},     {"life", range},
        {"area", is::numbers(2)}, {"angle", range},
        {"speed", range},         {"gravity", is::numbers(2)},
        {"drag", share},          {"startSize", range},
        {"endSize", range},       {"rotation", range},
        {"spin", range},          {"colors", is::listOf(is::color)},
        {"fadeIn", share},        {"fadeOut", share},
        {"additive", is::flag},   {"follow", is::flag},
    };
    checkObject(particles, schema, {"picture"});
    // Either one above zero is enough. Both default to 0 and are read after the schema check has
    // settled their types.
    if (particles.value("rate", 0.0) <= 0 && particles.value("burst", 0) <= 0)
        throw BakeError(R"(emits nothing without a "rate" or a "burst")");
    job.write(job.source().stem + ".plist", propertyList(particles));
}

}  // namespace bake
