/*
 * Reads the command line and runs one of three jobs: bake the sources, draw a single source to a
 * picture, or print the voice report. Parsing fills one Command, and main picks the job from it,
 * with the voice report ahead of drawing and baking as the default. Failures reach main as
 * exceptions, which it prints to the error stream before returning 1.
 */
#include <filesystem>
#include <iostream>

#include "tools/bake/core/Baker.h"
#include "tools/bake/core/Files.h"
#include "tools/bake/core/VariantSets.h"
#include "tools/bake/image/Encode.h"
#include "tools/bake/kinds/Kinds.h"
#include "tools/bake/sound/VoiceReport.h"
#include "tools/bake/svg/Render.h"

namespace bake {
namespace {

constexpr std::string_view USAGE = R"(usage:
  bake [--only TEXT] [--force] [--art FOLDER] [--out FOLDER]
      Bakes what changed; with --only, just the sources whose path holds the text.
  bake --draw SOURCE.svg OUT.png [--variant "patient=2 mood=happy"] [--zoom N]
      Draws one source, to look at.
  bake --voices [--art FOLDER] [--out FOLDER]
      Tells how fast, how lively and how clear on a small speaker each baked line of the
      narrator is, and what a speech recogniser hears in it.
)";

// What the command line asked for, with the defaults for whatever it left out. An empty drawing
// means that --draw was not given.
struct Command {
    BakeOptions options = {ART_FOLDER, ASSET_FOLDER};
    std::string drawing;
    std::string picture;
    std::string variant;
    double zoom = 1;
    bool voices = false;
};

Command parseCommand(std::span<char*> arguments) {
    // Takes the next word off the front. An option whose value is missing ends here too, with the
    // usage text as the error.
    const auto next = [&]() -> std::string {
        if (arguments.empty()) throw BakeError(std::string(USAGE));
        const char* first = arguments.front();
        arguments = arguments.subspan(1);
        return first;
    };
    Command command;
    while (!arguments.empty()) {
        const std::string option = next();
        if (option == "--only") command.options.only = next();
        else if (option == "--force") command.options.force = true;
        else if (option == "--art") command.options.artFolder = next();
        else if (option == "--out") command.options.assetFolder = next();
        else if (option == "--variant") command.variant = next();
        else if (option == "--zoom") command.zoom = std::atof(next().c_str());
        else if (option == "--draw") command.drawing = next(), command.picture = next();
        else if (option == "--voices") command.voices = true;
        else throw BakeError(std::string(USAGE));
    }
    return command;
}

void draw(const Command& command) {
    // The source is named from here, or else from art/.
    const std::string& art = command.options.artFolder;
    // The job needs a path relative to the art folder. With the art folder "art", an existing
    // "art/ui/a.svg" becomes "ui/a.svg"; a name not found from here is taken as already relative
    // to it.
    const std::string path = std::filesystem::exists(command.drawing)
                                 ? std::filesystem::relative(command.drawing, art).string()
                                 : command.drawing;
    Workshop workshop(art, command.options.assetFolder);
    Job job(workshop, {path});
    within(command.drawing, [&] {
        const Variant variant = VariantSets(job, path).choose({}, command.variant);
        // Goes straight to the named file, at the asked zoom instead of the bake's density, and
        // only once.
        writeFile(command.picture, encodePng(renderDrawing(job, path, variant, command.zoom)));
    });
}

// Returns whether every source baked without error. Errors are gathered in the report, so several
// can be printed from one run; a run that bakes nothing prints no count.
bool bakeAll(const BakeOptions& options) {
    const BakeReport report = Baker(options, allKinds()).run();
    for (const auto& error : report.errors) std::cerr << "error: art/" << error << '\n';
    if (!report.baked.empty()) std::cout << "Sources baked: " << report.baked.size() << '\n';
    return report.errors.empty();
}

}  // namespace
}  // namespace bake

int main(int count, char** arguments) {
    try {
        const auto command = bake::parseCommand({arguments + 1, arguments + count});
        if (command.voices) {
            std::cout << bake::sound::voiceReport(command.options.artFolder,
                                                  command.options.assetFolder);
            return 0;
        }
        // A bake with any error gives exit code 1, so a calling script can notice it.
        if (command.drawing.empty()) return bake::bakeAll(command.options) ? 0 : 1;
        bake::draw(command);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
