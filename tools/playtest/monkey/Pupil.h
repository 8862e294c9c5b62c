#pragma once

#include "tools/playtest/monkey/Dice.h"
#include "tools/playtest/monkey/Glance.h"
#include "tools/playtest/tours/LevelPlayer.h"

namespace playtest {

/// The correct moves, from whatever state the game is in. It knows no scene's order of steps: like
/// a child it goes by lit tools, arrows, hands and buttons, so a hint that is gone for good stops
/// it as surely as a tool that is. It never skips.
///
/// When it lacks the price of a tool or a level it gets pocket money, straight into the saved data.
class Pupil {
public:
    Pupil(Tour& tour, Dice& dice) : _tour(tour), _dice(dice), _player(tour) {}

    /// One move deeper into the game: to a level, and through its treatment.
    void moveOn();
    /// One move back to the treatment, or through it.
    void moveInTreatment();
    /// One move nearer to the map.
    void moveTowardsMap();
    /// Whether the map is uncovered and takes touches.
    static bool isAtMap();

private:
    void tapOrWait(Node* node);
    void dismissPopup(const Glance& glance);
    void leavePlace(const Glance& glance);
    void chooseOnMap(const Glance& glance);

    void treat(const Glance& glance);
    void buy(TreatmentTool* tool);
    void use(TreatmentTool* tool);
    void work(Node* handle);
    void moveDevice();
    Widget* chooseControl(const Glance& glance);

    Tour& _tour;
    Dice& _dice;
    LevelPlayer _player;
};

}  // namespace playtest
