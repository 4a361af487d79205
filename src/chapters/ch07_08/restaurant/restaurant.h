#pragma once
/// The restaurant on the upper street. Its waiter strolls and chats; when Kyo knocks the coffee over, he fetches the
/// cup, takes it through the glass door into the kitchen, brews another in the machine and brings it back, and the
/// cup, the door and the machine pass the errand on to one another as their animations end. The kitchen console opens
/// the kitchen door, and after the power cut a second waiter says goodbye and dissolves.

#include <vector>

#include "chapters/common/reacting_listener.h"

class CoffeeCupAnimationStateListener;
class GlassDoorAnimationStateListener;

class WaiterAnimationStateListener : public ReactingListener {
public:
    /// Units a second; its sign is the way he strolls.
    float speed = 0;
    float leftBorder = 0, rightBorder = 0;
    /// The cup on the floor, the glass door, the table and his post.
    std::vector<Ref<Object>> points;
    Ref<GlassDoorAnimationStateListener> glassDoor;
    Ref<CoffeeCupAnimationStateListener> coffeeCup;
    SETTINGS(ReactingListener, speed, leftBorder, rightBorder, points, glassDoor, coffeeCup)

    /// How far the talk with him has come; the story keeps it.
    int talkState = 0;
    bool chatting = false;
    /// He is on his errand with the cup.
    bool skeletonMoving = false;
    /// He is in the kitchen, behind the glass door.
    bool inGlassDoor = false;
    int pointIndex = -1;

    void PickCoffee();
    void MoveNext(bool finalFlipX);
    void ProcessPoint();
    void NextAnimation();
    void OpenGlassDoor();
    void CloseGlassDoor();
    void PickUpCupFromFloor();
    void PutCupOnCoffeeMachine();
    void TakeCupFromCoffeeMachine();
    void GetOutGlassDoor();

    WaiterAnimationStateListener();

private:
    void Step() override;
    void WalkTheErrand();
    void Stroll();
    void HoldTheCup();
};

class CoffeeCupAnimationStateListener : public ReactingListener {
public:
    bool hasInteracted = false;

    CoffeeCupAnimationStateListener();

private:
    /// Its object moves to where its animation left it, and it goes on with `next`.
    Reaction Settle(const char* next, bool scaled = false);
};

class CoffeeMachineAnimationStateListener : public ReactingListener {
public:
    Ref<WaiterAnimationStateListener> waiter;
    SETTINGS(ReactingListener, waiter)

    CoffeeMachineAnimationStateListener();
};

class GlassDoorAnimationStateListener : public ReactingListener {
public:
    GlassDoorAnimationStateListener();
};

class RestaurantConsoleListener : public ReactingListener {
public:
    bool hasInteracted = false;

    RestaurantConsoleListener();
};

/// The kitchen card, on its rail.
class RestaurantCard : public Component {
public:
    bool hasInteracted = false;
};

/// The waiter who stays behind after the power cut, says goodbye and is gone.
class WaiterFinalListener : public ReactingListener {
public:
    WaiterFinalListener();

private:
    void OnStart() override;
};
