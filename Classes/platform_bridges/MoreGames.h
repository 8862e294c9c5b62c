#pragma once

#include <functional>

class MoreGamesDelegate {
public:
    virtual void onMoreGamesIconDownloaded() {}

protected:
    ~MoreGamesDelegate() = default;
};

/// Hears when the platform has fetched the icons of the more-games page.
class MoreGames {
public:
    static MoreGames* getInstance();

    /// For the platform's service: runs the function, then tells the delegate.
    void reportIconDownloaded();

    std::function<void()> iconDownloaded;
    MoreGamesDelegate* delegate = nullptr;
};
