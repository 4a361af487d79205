#pragma once
/// The memory: a box whose floor is there only for Kyo coming down onto it, and the machine that takes the heroes
/// into the memory and holds its glow once it is on.

#include "chapters/common/reacting_listener.h"

class KYO_Character06;

class MemoryBox : public Component {
public:
    Ref<Object> floor;
    SETTINGS(Component, floor)

private:
    void Step() override;

    Ref<KYO_Character06> cha;
};

class MemoryMachineListener06 : public ReactingListener {
public:
    MemoryMachineListener06();
};
