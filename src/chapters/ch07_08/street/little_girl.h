#pragma once
/// The little girl who plays by the console on the lower street. She wanders, walks and runs by herself; spoken to,
/// she stops, and she and Kyo take turns at their lines until Kyo has said all of his.

#include <vector>

#include "chapters/common/wandering_listener.h"

class LittleGirlConsoleAnimationStateListener : public WanderingListener {
public:
    /// Kyo's lines and hers, in order. After her last she goes back and forth between her last two.
    std::vector<int> roleLines;
    std::vector<int> girlLines;
    SETTINGS(WanderingListener, roleLines, girlLines)

    int roleLineIndex = 0;
    int girlLineIndex = 0;

    void RoleTalkToGirl();
    void GirlTalkToRole();

    LittleGirlConsoleAnimationStateListener();

private:
    void Lint() override;
};
