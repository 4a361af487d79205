#pragma once

#include "chapters/common/change_character.h"
#include "chapters/common/hero.h"

/// The switch in the garbage marsh. The camera keeps its height. While DD holds the shell up as a shield he takes over
/// at once, with no wave, and keeps his stance when the player goes back to Kyo.
class ChangeCharacter04 : public ChangeCharacter {
    bool Refuses() const override;
    void ToKyo(KyoCharacter& kyo, DDCharacter& dd) override;
    void ToDD(KyoCharacter& kyo, DDCharacter& dd) override;
    void AimCamera(const Hero& hero) override { PointCameraAt(hero); }
};
