/*
 * Passes tables, tile maps and pages through almost unchanged.
 */
#include "tools/bake/kinds/Verbatim.h"

#include <tinyxml2.h>

#include "tools/bake/core/Job.h"
#include "tools/bake/core/Text.h"

namespace bake {

void bakeTable(Job& job) {
    // Goes to plain LF first, so that lines already ending in CR LF do not get a second CR.
    // "a\r\nb" ends up as "a\r\nb\r\n"; an empty table stays empty.
    std::string text = replaced(job.read(job.source().path), "\r\n", "\n");
    if (!text.empty() && !text.ends_with('\n')) text += '\n';
    job.write(job.source().stem + ".csv", replaced(text, "\n", "\r\n"));
}

void bakeTileMap(Job& job) {
    const std::string& text = job.read(job.source().path);
    tinyxml2::XMLDocument document;
    // Parsed only as a check; the text is written as it was read.
    if (document.Parse(text.c_str()) != tinyxml2::XML_SUCCESS) throw BakeError(document.ErrorStr());
    job.write(job.source().stem + ".tmx", text);
}

void bakePage(Job& job) {
    job.write(job.source().stem + ".html", job.read(job.source().path));
}

}  // namespace bake
