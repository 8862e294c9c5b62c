/*
 * Keeps pages in a row, one tray width apart, and moves them together. A derived tray passes the
 * moves and the end of a touch to handleMoveLogic and handleReleaseLogic. The latter picks the
 * page to rest on, and scrollToPage starts a slide that autoScroll carries on at each update. The
 * current page rests at x = 0, so its x tells how far it has been swiped.
 */
#include "Classes/libs/runtimetool/tool_core/PagedTray.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"

namespace {

constexpr float SLIDE_SECONDS = 0.2f;
constexpr Color UNSEEN_YELLOW{255, 255, 0, 0};

}  // namespace

void PagedTray::initPages(float pageHeight) {
    initWithColor(UNSEEN_YELLOW);
    setContentSize({Director::get().getVisibleRect().size.width, pageHeight});
    setIgnoreAnchorForPosition(false);
    setAnchorPoint(anchor::CENTER);
}

void PagedTray::listenThrough(Node* node) {
    const auto begin = [this](const Touch& touch) {
        if (!isShown() || !containsWorldPoint(touch.location)) return false;
        maskTouchBegin(touch);
        return true;
    };
    const auto end = [this](const Touch& touch) { maskTouchEnd(touch); };
    node->addTouchListener({.began = begin,
                            .moved = [this](const Touch& touch) { maskTouchMove(touch); },
                            .ended = end,
                            .cancelled = end});
}

Layer* PagedTray::findOrCreatePage(int index) {
    index = std::max(index, 0);
    return index < getPageCount() ? _pages[index].get() : createPage();
}

Layer* PagedTray::createPage() {
    Layer* page = Layer::create();
    addChild(page);
    _pages.emplace_back(page);
    doLayout();
    return page;
}

bool PagedTray::canDragTool(Vec2 delta) const {
    // A lone page can't be swiped, so any move pulls a tool. With dragDegrees 30, a move of (10,
    // 6) is 31 degrees steep and pulls; (10, 5) is 27 and swipes.
    if (!isPagingEnabled() || delta.x == 0) return true;
    return toDegrees(std::atan2(std::abs(delta.y), std::abs(delta.x))) > _feel.dragDegrees;
}

void PagedTray::handleMoveLogic(const Touch& touch) {
    if (!isPagingEnabled()) return;
    unscheduleUpdate();  // The finger takes over from a slide.
    scrollPages(touch.delta().x);
}

void PagedTray::handleReleaseLogic(bool allowTurn) {
    if (_pages.empty()) return;
    const float x = getPageX(_currentPage);
    // With width 400 and turnFraction 0.5, x = -200 turns to the next page, x = 200 to the one
    // before, and x = -199 goes back.
    const bool turns = allowTurn && std::abs(x) >= getContentSize().width * _feel.turnFraction;
    const int wanted = _currentPage + (!turns ? 0 : x < 0 ? 1 : -1);
    // Only a turn past either end fails this test; the current page then returns at once or by a
    // slide.
    if (wanted >= 0 && wanted < getPageCount()) scrollToPage(wanted);
    else if (_feel.jumpsBackAtEnds) scrollPages(-x);
    else scrollToPage(_currentPage);
}

void PagedTray::scrollToPage(int index) {
    if (index < 0 || index >= getPageCount()) return;
    _currentPage = index;
    // The speed fits the distance, so a slide takes 0.2 seconds however far it goes: 300 units
    // move at 1500 per second.
    _slideSpeed = std::abs(getPageX(index)) / SLIDE_SECONDS;
    scheduleUpdate();
}

void PagedTray::autoScroll(float seconds) {
    const float remaining = -getPageX(_currentPage);
    const float stride = _slideSpeed * seconds;
    if (stride < std::abs(remaining)) {
        scrollPages(std::copysign(stride, remaining));
        return;
    }
    // The last step sets exact positions, so no rounding error builds up.
    updateAllPagesPosition();
    unscheduleUpdate();
}

bool PagedTray::scrollPages(float dx) {
    if (_pages.empty()) return false;
    const float width = getContentSize().width;
    // These limit the first page's x. With 3 pages of width 400 they are -1000 and 200, which put
    // the last page at -200 or the first at 200.
    const float leftmost = width / 2 - static_cast<float>(getPageCount()) * width;
    const float rightmost = width / 2;
    const float wanted = getPageX(0) + dx;
    movePages(std::clamp(wanted, leftmost, rightmost) - getPageX(0));
    return wanted > leftmost && wanted < rightmost;
}

void PagedTray::movePages(float dx) {
    for (Layer* page : _pages) page->setPositionX(page->getPositionX() + dx);
}

void PagedTray::doLayout() {
    updateAllPagesPosition();
    updateAllPagesSize();
}

void PagedTray::updateAllPagesPosition() {
    for (int i = 0; i < getPageCount(); ++i) {
        _pages[i]->setPosition(static_cast<float>(i - _currentPage) * getContentSize().width, 0);
    }
}

void PagedTray::updateAllPagesSize() {
    for (Layer* page : _pages) page->setContentSize(getContentSize());
}
