#pragma once
/// The errand on the lower street: the newsstand shows its e-books, the white boy lends the one chosen, and the Asia
/// boy, who wants a book and an ice cream, lets the heroes into the office elevator once he has both.

#include <string>
#include <vector>

#include "chapters/ch07_08/street/street_people.h"

/// The electronic newsstand, which shows something new each time it is used. The last book shown is the one chosen.
class NewsstandAnimationStateListener : public ReactingListener {
public:
    /// What it shows, in turn, and what the white boy says of each.
    std::vector<std::string> states;
    std::vector<int> whiteBoyLines;
    SETTINGS(ReactingListener, states, whiteBoyLines)

    int stateIndex = 0;
    std::string selectBook;

    void PlayNextAnimation();

    NewsstandAnimationStateListener();

private:
    void Lint() override;
};

/// The boy with the tablet at the newsstand, who lends the book that it shows, and steps aside when asked.
class WhiteBoyConsoleAnimationStateListener : public CityBystander {
public:
    Ref<NewsstandAnimationStateListener> newsstand;
    std::vector<std::string> lendBooks;
    SETTINGS(CityBystander, newsstand, lendBooks)

    bool CheckLendBook() const;
    /// Puts the chosen book in Kyo's hand.
    void GetBook();
    /// Makes room by the newsstand: both heroes will stand further left to talk with him, and he walks over there.
    void PreMove();
    void MoveToOtherPoint();

    WhiteBoyConsoleAnimationStateListener();

private:
    void OnCreate() override;
    void Step() override;

    Ref<Object> movePoint;
};

/// The boy in the little room by the office elevator.
class AsiaBoyAnimationStateListener : public CityBystander {
public:
    /// Where he holds what he is given.
    Ref<Object> hand;
    SETTINGS(CityBystander, hand)

    bool hasBook = false;
    bool hasIcecream = false;

    /// Takes what a hero has just handed him.
    void GetObject(Object& item);

    AsiaBoyAnimationStateListener();

private:
    int CurrentItemID() const;
    bool HasBoth() const { return hasBook && hasIcecream; }
    void TakeInHand();
    void Finish();

    Ref<Object> m_CurItem;
};

/// His room, which goes down to open the way to the office elevator.
class AsiaRoomAnimationStateListener : public CityBystander {
public:
    AsiaRoomAnimationStateListener();
};
