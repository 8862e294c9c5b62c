#pragma once

#include <vector>

#include "Classes/Engine.h"
#include "engine/render/LayerColor.h"

/// An invisible band as wide as the screen, whose pages follow a swipe and slide into place. It is
/// placed by its anchor point.
class PagedTray : public LayerColor {
public:
    const std::vector<Ptr<Layer>>& getPages() const { return _pages; }
    int getPageCount() const { return static_cast<int>(_pages.size()); }
    int getCurPageIndex() const { return _currentPage; }

    /// Slides to the page, if there is one of that index.
    void scrollToPage(int index);
    /// Moves the pages, to half a page beyond the first or the last at most. False at that limit.
    bool scrollPages(float dx);
    /// Whether a move in this direction pulls a tool out rather than swipes.
    bool canDragTool(Vec2 delta) const;

    void update(float seconds) override { autoScroll(seconds); }

protected:
    /// What tells one kind of tray from another to the finger.
    struct Feel {
        float dragDegrees;   ///< A steeper move pulls a tool out.
        float turnFraction;  ///< How much of its width a page is swiped before it turns.
        bool jumpsBackAtEnds;
    };

    explicit PagedTray(Feel feel) : _feel(feel) {}
    void initPages(float pageHeight);
    /// Takes every touch that begins in the band, with that node's turn among the listeners.
    void listenThrough(Node* node);
    virtual void maskTouchBegin(const Touch& touch) = 0;
    virtual void maskTouchMove(const Touch& touch) = 0;
    virtual void maskTouchEnd(const Touch& touch) = 0;

    /// The page of that index: the first for one below 0, a new last page for any beyond the end.
    Layer* findOrCreatePage(int index);
    /// Lets the pages follow the finger, if there is more than one.
    void handleMoveLogic(const Touch& touch);
    /// Turns one page if the swipe went far enough, and otherwise goes back.
    void handleReleaseLogic(bool allowTurn);

private:
    Layer* createPage();
    bool isPagingEnabled() const { return _pages.size() > 1; }
    float getPageX(int index) const { return _pages[index]->getPositionX(); }
    void movePages(float dx);
    void autoScroll(float seconds);
    void doLayout();
    /// Side by side, with the current page in view.
    void updateAllPagesPosition();
    void updateAllPagesSize();

    Feel _feel;
    std::vector<Ptr<Layer>> _pages;
    int _currentPage = 0;
    float _slideSpeed = 0;
};
