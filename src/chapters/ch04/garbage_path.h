#pragma once
/// The bottom of the yard: the path through the garbage, along which DD trudges on by himself while the player steers
/// Kyo and the collector closes in; the marsh that slows Kyo to a crawl; and the well whose cover cannot be lifted
/// while garbage lies on it.

#include <map>

#include "platform/scene/component.h"

class DD_Character04;

/// Kyo is out of the marsh, or pulled out of it: he runs again, and stands scared rather than stuck.
void KyoLeavesTheMarsh();

class DDMoveTrigger : public Component {
public:
    /// Where DD walks to.
    Vec3 target{0};
    SETTINGS(Component, target)

    /// DD walks on by himself.
    bool startUp = false;
    /// DD is on the path.
    bool canMove = false;
    /// They dawdled, and the collector catches them.
    bool timeout = false;
    bool m_StartTime = false;
    float curTime = 0;
    float m_LastTime = 0;

    static Ref<DDMoveTrigger> Get() { return m_Instance; }

    /// Arms or disarms the path, and starts its clock again.
    void SetStartUp(bool start);

private:
    void OnCreate() override { m_Instance = this; }
    void Step() override;
    void OnTriggerEnter(Shape& other) override;
    void OnTriggerExit(Shape& other) override;

    void WalkDD(DD_Character04& dd);
    void CountDown();
    bool Passed(float seconds) const { return m_LastTime <= seconds && curTime > seconds; }

    static inline Ref<DDMoveTrigger> m_Instance;
    Ref<DD_Character04> m_Cha;
};

class InTheGarbageField : public Component {
public:
    /// Which heroes are in the marsh.
    std::map<int, bool> m_InTheField;

private:
    void OnCreate() override;
    void Step() override;
    void OnTriggerEnter(Shape& other) override;
    void OnTriggerExit(Shape& other) override;
};

class Well_Controller : public Component {
public:
    /// Nothing lies on the cover.
    bool canPickup = true;
    /// The garbage bag lies in its place at the well's right, so that the cover can be set down on the well.
    bool canPutDownRight = false;

    /// The scene's well, which the story asks about even once its trigger has closed.
    static Ref<Well_Controller> Get() { return m_Instance; }

private:
    void OnCreate() override { m_Instance = this; }
    void OnTriggerEnter(Shape& other) override;
    void OnTriggerExit(Shape& other) override;

    static inline Ref<Well_Controller> m_Instance;
};
