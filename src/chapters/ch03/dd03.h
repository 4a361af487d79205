#pragma once

#include "chapters/common/dd_character.h"

/// DD in the lab, outside it and on the farm. He hugs the bear in both arms, whatever he carries, and keeps to the
/// floor's line, or to the ledge's by the villa.
class DD_Character03 : public DDCharacter {
public:
    /// The room he is in; the other hero follows him only within one.
    int labNum = 0;
    SETTINGS(DDCharacter, labNum)

    static Ref<DD_Character03> Get() { return DDCharacter::Get().As<DD_Character03>(); }

private:
    void OnCreate() override;

    void OnFloor() override;
    void OffFloor() override;
};
