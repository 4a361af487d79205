#pragma once

#include "heroes/hero_switch.h"

class DDCharacter;
class Hero;
class KyoCharacter;

/// The switch between Kyo and DD: the one left behind follows, the camera moves over, and the new one gives a wave.
/// A chapter overrides the steps in which it differs.
class ChangeCharacter : public HeroSwitch {
protected:
    bool Switch() override;

    /// Takes control from one hero and gives it to the other. Returns whether Kyo has it now.
    virtual bool SwapControl(KyoCharacter& kyo, DDCharacter& dd);
    virtual void ToKyo(KyoCharacter& kyo, DDCharacter& dd);
    virtual void ToDD(KyoCharacter& kyo, DDCharacter& dd);

    /// Whether the hero left behind follows the other.
    virtual bool MayFollow(const Hero& hero) const;
    /// Frees DD from whatever held him in place while Kyo was played.
    virtual void ReleaseDD(DDCharacter& dd);
    virtual void AimCamera(const Hero& hero);
    /// Ends the hero's scripted move, and makes the interface his.
    virtual void TakeOver(Hero& hero);
    /// Plays his animation of taking over.
    virtual void Greet(KyoCharacter& kyo);
    virtual void Greet(DDCharacter& dd);

    void Lead(Hero& leader, Hero& leftBehind);
};
