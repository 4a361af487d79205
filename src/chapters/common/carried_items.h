#pragma once
/// The things that a hero picks up, carries about, puts down, throws or uses up. A chapter lists its items as rows
/// of a `CarriedItems` table, and its listener's pick-up, put-down and throw events each become one call.
///
///     const CarriedItems kItems{
///         {.trigger = 6702, .grip = {.bone = "left_hand", .localZ = 0.02f}, .pickUpSound = "KYOPickUpHat",
///          .throwForce = 50},
///     };

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "chapters/common/carrying.h"

class Hero;

/// Where put-down and thrown things lie in the scenes from chapter 06 on.
inline constexpr const char* kLooseItems = "Scene/DynamicObjects/Items";

/// One item, named by the id of its trigger. The item is that trigger's parent, unless `isTrigger` says it is the
/// trigger's own object.
struct CarriedItem {
    int trigger = 0;
    /// Its prompt, closed and marked taken while it is carried, and reopened when it is let go. 0 when it has none;
    /// −1 for the field of the trigger's id.
    int field = -1;
    bool isTrigger = false;
    Grip grip{.bone = "left_hand"};
    /// Whether its own shape is off while it is in his hand, so that it bumps into nothing on the way.
    bool intangibleInHand = false;
    std::string pickUpSound;

    /// Where it goes when it is put down or thrown, and the world depth at which it then lies, if that changes.
    std::string putDownParent = kLooseItems;
    std::optional<float> putDownZ;
    std::string putDownSound;
    /// A throw pushes it this hard the way he faces; with 0 it cannot be thrown.
    float throwForce = 0;
    std::string throwSound;

    /// What the chapter does besides, once the table's part is done: on taking it, and on letting it go.
    std::function<void(Hero&, Object&)> afterPickUp;
    std::function<void(Hero&, Object&)> afterLettingGo;

    int Field() const { return field < 0 ? trigger : field; }
};

class CarriedItems {
public:
    CarriedItems(std::initializer_list<CarriedItem> rows) : m_Rows(rows) {}

    const CarriedItem* Find(int trigger) const;

    /// Takes the item that his `pickUpItemTriggerID` names into his hand. Nothing happens while he carries something,
    /// or for an item that is not in the table or whose trigger is closed. Returns whether he took it.
    bool PickUp(Hero& hero) const;
    /// Lays down what he carries, under its put-down parent, where it falls. Returns whether he let go.
    bool PutDown(Hero& hero) const;
    /// Lets go of what he carries with a push the way he faces; an item that cannot be thrown stays in his hand.
    bool Throw(Hero& hero) const;

private:
    /// The row and the object of what he carries, if it is in the table.
    std::pair<const CarriedItem*, Object*> Carried(const Hero& hero) const;
    void LetGo(Hero& hero, const CarriedItem& row, Object& item) const;

    std::vector<CarriedItem> m_Rows;
};

/// The prompt of something that has been taken: it is no longer offered.
void CloseAsTaken(int field);
/// The prompt of something that lies within reach again.
void Reopen(int field);

/// What `from` carries goes into `to`'s hand, held as `grip` says.
void HandOver(Hero& from, Hero& to, const Grip& grip);

/// What he carries has found its place and is gone from his hand, with its trigger.
void UseUp(Hero& hero);
/// The throw button forgets that he carries something, and leaves the screen, as it does once his item is used up.
void PutAwayThrowButton(const Hero& hero);
