#pragma once
/// The holographic passers-by of the upper street, each of whom steps aside as a hero comes close, lights up and
/// says one line; and the white bird of the garden, which flies to and fro, or perches.

#include <string>
#include <vector>

#include "chapters/common/reacting_listener.h"
#include "chapters/common/weighted_idle_listener.h"

class NpcOnStreetListener : public ReactingListener {
public:
    float talkDelayTime = 1.5f;
    /// The step aside: how fast, and how far along x.
    float speed = 1;
    float offsetX = -1;
    SETTINGS(ReactingListener, talkDelayTime, speed, offsetX)

    NpcOnStreetListener();

private:
    void OnCreate() override;
    void OnTriggerEnter(Shape& other) override;
    void Step() override;

    void Talk();

    float m_LeftBorder = 0;
};

/// Unlike the heroes, the bird faces right when flipped. Perched, it idles by weighted chance.
class GardenBirdListener : public WeightedIdleListener {
public:
    float speed = 8;
    /// It stays perched.
    bool isLand = false;
    SETTINGS(WeightedIdleListener, speed, isLand)

    GardenBirdListener();

private:
    void OnStart() override;
    void Step() override;

    void RandomFlyPoint();

    float m_LeftBorder = 434;
    float m_RightBorder = 520;
    float m_TopBorder = -49;
    float m_BottomBorder = -60;
    Vec3 m_FlyPoint{0};
};
