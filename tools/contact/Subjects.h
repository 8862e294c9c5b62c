#pragma once

#include "tools/contact/Options.h"
#include "tools/contact/Page.h"

/// Each puts one kind of asset on the page; false, and an error line, if it can't be loaded.
namespace contact {

bool showPicture(Page& page, const Options& options);
bool showSheet(Page& page, const Options& options);
bool showFont(Page& page, const Options& options);
bool showLayout(Page& page, const Options& options);
bool showSkeleton(Page& page, const Options& options);
bool showParticles(Page& page, const Options& options);

}  // namespace contact
