#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/minigames/MiniGameLayer.h"
#include "engine/render/LayerColor.h"
#include "engine/render/NinePatch.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Armature.h"

/// The card game: a board shows two kinds of toy, and a tap turns a card into the other kind. When
/// all are alike a new board comes, and in time a larger one.
class Unification : public MiniGameLayer {
public:
    /// The tags of what lies on the board. The gift flips all cards of the rarer kind. A card in
    /// ice counts, but can't be flipped.
    enum Tag { CARD_A = 943, CARD_B, GIFT, ICE };

    static Unification* create() { return createRef<Unification>(); }
    ~Unification() override;
    bool init() override;

    int getCurrency() override;
    int getGameTime() override { return ROUND_SECONDS; }

private:
    /// The board's size at each level.
    static constexpr std::array<Size, 4> CELL_SIZE{
        {{237, 239}, {335, 336}, {433, 434}, {536, 536}}};
    static constexpr std::array Materials_Name{"ball",   "u_car", "u_duck", "u_feeder",
                                               "nipple", "Plane", "ring",   "hobbyhorse"};

    void seatAudience();
    void setTouchEnable();
    /// Draws the two kinds of the next board.
    void initMaterials();
    /// Lays out a board.
    void splitCell();
    void createGrid();
    void growNewBoard();
    Sprite* dealSpecial(int cell);
    Sprite* dealCard(int cell);

    void flipGrid(Sprite* card);
    void countFlipped(const Sprite& card);
    void touchGear();
    /// The board is solved.
    void next();

    Ptr<NinePatch> _board;
    int _boardLevel = 0;
    std::vector<Ptr<Sprite>> _cards;
    Ptr<LayerColor> _gridLayer;
    Ptr<SpriteFrame> _frameA, _frameB;
    int _countA = 0, _countB = 0;
    std::string _nameA, _nameB;
    int _boardNumber = 1;
    bool _touchEnabled = true;  ///< False from the solving of a board until the next has come in.
    Weak<Armature> _audience;
};
