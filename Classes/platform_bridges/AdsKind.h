#pragma once

#include <functional>
#include <string>

enum class AdEvent { Loaded, Failed, Clicked, Expanded, Collapsed };

/// What banners, interstitials and rewarded videos share: the way of their events into the game.
class AdsKind {
public:
    /// For the platform's service: runs the event's function, then tells the delegate, both on the
    /// caller's thread. The game's handlers need that to be the main thread.
    void report(AdEvent event, const std::string& failureReason = "");

    std::function<void()> loaded;
    std::function<void(const std::string& reason)> failed;
    std::function<void()> clicked;
    std::function<void()> expanded;
    std::function<void()> collapsed;

protected:
    ~AdsKind() = default;

private:
    virtual void tellDelegate(AdEvent event, const std::string& reason) = 0;
};
