#pragma once

#include <functional>

#include "platform/content/settings.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"
#include "platform/scene/phase.h"
#include "platform/scene/routine.h"

class Shape;
struct Collision;

/// One behaviour of an object. It is created when its object is first active, then enabled, then started once,
/// and stepped for as long as it is enabled on an active object.
class Component : public Authored {
public:
    Object& Owner() const { return *m_Owner; }
    Vec3 Position() const { return m_Owner->Position(); }
    /// Another component of the same object.
    template <class T>
    Ref<T> Sibling() const {
        return m_Owner->Get<T>();
    }
    std::string Describe() const override;

    /// The component's own flag; content sets it with `enabled: false`.
    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object, and not destroyed.
    bool IsRunning() const { return m_Running && !m_Destroyed; }

    /// It is not found or stepped from now on, and goes at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return m_Destroyed; }

    /// Runs the routine up to its first wait. It dies when the object is deactivated, and does not start on an
    /// inactive one.
    void StartRoutine(Routine routine);
    void StopRoutines();

    /// Calls after some game time, active or not, unless the component has been destroyed by then.
    void After(float seconds, std::function<void()> call);
    void Every(float firstDelay, float period, std::function<void()> call);
    void CancelCalls();

    // Hooks. Settings have been read, and every object of the scene or template exists, before any of them runs.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Shape& /*other*/) {}
    virtual void OnTriggerExit(Shape& /*other*/) {}
    virtual void OnCollision(const Collision&) {}

    virtual void OnClick() {}
    virtual void OnPress(bool /*down*/) {}
    virtual void OnDrag(Vec2 /*pixels*/) {}
    virtual void OnDragEnd() {}

    /// The application lost or regained the player's attention.
    virtual void OnPause(bool /*paused*/) {}

private:
    friend class Object;
    friend class Scene;
    friend class Physics;

    // A component that does not override a step leaves that step's list the first time it is called. They are
    // private so that an override cannot call them by mistake.
    virtual void PhysicsStep() { m_HasPhysicsStep = false; }
    virtual void Step() { m_HasStep = false; }
    virtual void LateStep() { m_HasLateStep = false; }
    virtual void OnTriggerStay(Shape& /*other*/) { m_HasTriggerStay = false; }
    /// The part of the frame in which `Step` runs.
    virtual Phase StepPhase() const { return Phase::Steps; }

    Object* m_Owner = nullptr;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Running = false;
    bool m_Started = false;
    bool m_Destroyed = false;
    /// Its last hooks have run, or are running.
    bool m_Finished = false;
    bool m_HasPhysicsStep = true;
    bool m_HasStep = true;
    bool m_HasLateStep = true;
    bool m_HasTriggerStay = true;
    std::uint64_t m_CreationOrder = 0;
};
