#pragma once
/// A ladder that Kyo's listener knows by the name of its object, so that the ladder node can put him on it. Its
/// children are the rungs, from the bottom up.

#include "platform/scene/component.h"

class KyoLadder : public Component {
    void OnStart() override;
};
