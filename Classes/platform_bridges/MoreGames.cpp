/*
 * Tells of the downloaded icons first to the function and then to the delegate, where these are
 * set.
 */
#include "Classes/platform_bridges/MoreGames.h"

#include "Classes/platform_bridges/CallIfSet.h"

MoreGames* MoreGames::getInstance() {
    static auto* instance = new MoreGames;
    return instance;
}

void MoreGames::reportIconDownloaded() {
    callIfSet(iconDownloaded);
    if (delegate) delegate->onMoreGamesIconDownloaded();
}
