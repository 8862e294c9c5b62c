/*
 * Parses JSON sources into objects, turns syntax errors into BakeError, and rounds numbers for
 * output.
 */
#include "tools/bake/core/Json.h"

#include <cmath>

#include "tools/bake/core/BakeError.h"
#include "tools/bake/core/Job.h"
#include "tools/bake/core/VariantSets.h"

namespace bake {

Json parseJsonObject(const std::string& text) {
    try {
        Json json = Json::parse(text, nullptr, true, /*ignore_comments=*/true);
        if (!json.is_object()) throw BakeError("must be a JSON object");
        return json;
    } catch (const Json::parse_error& error) {
        const std::string message = error.what();
        throw BakeError(message.substr(message.find(' ') + 1));  // Without the library's code.
    }
}

Json readJson(Job& job, const std::string& path, const Variant& variant) {
    // Marks are filled in before parsing, so one may stand where a bare number belongs, although
    // the raw text is then not valid JSON.
    return parseJsonObject(VariantSets(job, path).fillIn(job.read(path), variant));
}

Json tidy(double value) {
    constexpr double STEPS = 100000;
    // 0.1234567 goes through 12345.67 and 12346 to 0.12346, while 2.000001 ends as the integer 2.
    const double rounded = std::round(value * STEPS) / STEPS;
    return rounded == std::trunc(rounded) ? Json(std::llround(rounded)) : Json(rounded);
}

}  // namespace bake
