/*
 * Turns the command line into `contact::Options`, has the sheet drawn and saves it under the
 * second argument. `parseOptions` reads the fixed arguments and the flags, and leaves options that
 * need a value to `takeValue`; a refusal by either prints the usage. The exit code is 2 for wrong
 * usage, 1 when drawing or saving fails and 0 otherwise.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/storage/Files.h"
#include "tools/contact/ContactSheet.h"

namespace {

constexpr const char* USAGE = R"(usage: contact ASSET OUT.png [OPTION]...
Draws a baked sheet, skeleton, layout, particle file, font or picture through the engine.
  --movement NAME     just this movement, larger
  --moments N         how many poses of a movement, or moments of particles
  --frame WxH         the window for a layout; may be repeated
  --boxes             outline and name displays and widgets; targets and buttons are pink
  --all               show hidden widgets, and bones whose rest opacity is 0
  --zoom N            pixels to a point
  --backdrop #RRGGBB  what lies behind it
  --assets FOLDER     another asset root
)";

// `atoi` and `strtof` give 0 for text that is no number, so the tests for above 0 refuse that as
// well.
bool takeValue(contact::Options& options, const std::string& option, const char* value) {
    if (option == "--moments") return (options.moments = std::atoi(value)) > 0;
    if (option == "--zoom") return (options.zoom = std::strtof(value, nullptr)) > 0;
    if (option == "--frame") {
        // Each `--frame` adds a window: `400x300` gives width 400 and height 300, while `400`
        // alone reads one number and is refused.
        auto& [width, height] = options.windows.emplace_back();
        return std::sscanf(value, "%fx%f", &width, &height) == 2 && width > 0 && height > 0;
    }
    // Parsed for whatever option is left, but only `--backdrop` needs it to succeed; a bad colour
    // there matches no later branch and ends at false.
    const auto color = engine::Color::parse(value);
    if (option == "--backdrop" && color) options.backdrop = *color;
    else if (option == "--movement") options.movement = value;
    else if (option == "--assets") engine::Files::setAssetRoot(std::filesystem::absolute(value));
    else return false;
    return true;
}

std::optional<contact::Options> parseOptions(int count, char** arguments) {
    if (count < 3) return std::nullopt;
    contact::Options options{.asset = arguments[1]};
    // `--assets` takes effect inside this loop, so the asset's path is resolved against the new
    // root wherever the option stands.
    for (int index = 3; index < count; ++index) {
        const std::string option = arguments[index];
        if (option == "--boxes") options.boxes = true;
        else if (option == "--all") options.all = true;
        else if (++index == count || !takeValue(options, option, arguments[index]))
            return std::nullopt;
    }
    // The shell completes paths from here, not from the asset root.
    if (!engine::Files::exists(options.asset) && std::filesystem::exists(options.asset))
        options.asset = std::filesystem::relative(options.asset, engine::Files::getAssetRoot());
    return options;
}

}  // namespace

int main(int count, char** arguments) {
    const auto options = parseOptions(count, arguments);
    if (!options) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    const auto sheet = contact::drawContactSheet(*options);
    return sheet && sheet->save(std::filesystem::absolute(arguments[2])) ? 0 : 1;
}
