#pragma once

#include <array>
#include <deque>
#include <string>

#include "Classes/minigames/MiniGameLayer.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Armature.h"

/// The sorting game: toys come down a belt, and a swipe sends the lowest toward one of the boxes
/// around it. A toy and its box are both named after their kind.
class Classify : public MiniGameLayer {
public:
    static Classify* create() { return createRef<Classify>(); }
    ~Classify() override;
    bool init() override;

    int getCurrency() override;
    int getGameTime() override { return ROUND_SECONDS; }

private:
    static constexpr int KIND_COUNT = 4;

    static void shuffleKinds();
    void furnish();
    void initBoxes();
    void addArrow(Sprite& box, Vec2 direction);
    void setTouchEnable();
    /// Adds a toy at that place of the column; 0 is the lowest.
    void generateGear(int place);
    /// Judges a swipe and acts on it. `backward` leads from the finger to where it came down.
    bool isRightDirection(Vec2 backward);
    /// The index of the toy's box.
    int kindOf(const Node& item) const;
    /// A hand swipes the lowest toy to its box until that toy is sorted.
    void showHint();
    void putAway(Armature* item, Vec2 box);
    void moveDown();
    void openBoxWhenDue();

    /// Box i takes kind i. Every game shuffles them further.
    static inline std::array<std::string, KIND_COUNT> UNIFORM_NAMES{"Feeder", "Plane", "Teat",
                                                                    "ToyBell"};

    std::vector<Ptr<Sprite>> _boxes;
    std::array<Weak<Node>, KIND_COUNT> _doors;  ///< In the place of the boxes yet to show.
    Weak<Node> _hint;
    std::deque<Ptr<Armature>> _items;  ///< The lowest first.
    namespaceWz::RecyclableNode<Armature*> _itemPool;
    bool _swipeJudged = false;
    int _sortedCount = 0;
    int _kindsInPlay = 2;
    int _kindsSeen = 0;  ///< One bit for each kind that has come down the belt.
};
