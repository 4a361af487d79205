#pragma once
/// The remembered things of the finale: people of light who fade in and out, the whale ship that sails past, the
/// memory lights, and the machine that prints a new part for DD while Jamie urges Kyo to take it.

#include <vector>

#include "chapters/common/reacting_listener.h"
#include "platform/scene/curve.h"
#include "platform/trees/node.h"

class Drawable;

/// A person of light, who fades in as it is enabled and out when the story says.
class MemoryNPC : public Component {
public:
    /// How far it shows, over seconds.
    Curve curve = Curve::Linear();
    SETTINGS(Component, curve)

    void Appear();
    void DisAppear();
    METHODS(Component, Appear, DisAppear)

private:
    void OnCreate() override;
    void OnEnable() override { Appear(); }
    void Step() override;

    Ref<Drawable> m_Renderer;
    float m_Time = 0;
    int m_AppearFlag = 0;
};

/// Lets a person of light fade away, without waiting for it.
class MemoryNPCDisAppear : public Node {
public:
    int globalID = 0;
    SETTINGS(Node, globalID)

private:
    Status Tick() override;
};

/// The whale ship sails past once and is gone.
class MemoryWhaleShipListener : public ReactingListener {
public:
    std::vector<Ref<Object>> particleItems;
    SETTINGS(ReactingListener, particleItems)

    void TriggerEvent(int index);
    METHODS(ReactingListener, TriggerEvent)

private:
    void OnEnable() override;
    void OnStart() override;
};

class MemoryLightListener : public ReactingListener {
public:
    MemoryLightListener();
};

/// The machine that prints DD's part. Until the story stops it, Jamie reminds Kyo to take it.
class MemoryMachinePrinter : public ReactingListener {
public:
    /// Where the part waits inside.
    Ref<Object> bone;
    SETTINGS(ReactingListener, bone)

    MemoryMachinePrinter();

    void AddDDPart(Ref<Object> part);
    void JamieDialog();
    /// Jamie stops pointing at the machine.
    void StopReminder();
    METHODS(ReactingListener, AddDDPart, JamieDialog)

private:
    Ref<Object> m_Part;
};
