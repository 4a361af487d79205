#pragma once
/// The sounds of things that hit the ground. Both are heard only in the sound sections they list, or in all if none.

#include <string>
#include <vector>

#include "platform/scene/component.h"

class FloorCollider : public Component {
public:
    std::string audioSound;
    std::vector<int> sections;
    SETTINGS(Component, audioSound, sections)

    void OnCollision(const Collision& collision) override;
    void Lint() override;
};

/// Sounds different the harder it falls.
class CollisionSound : public Component {
public:
    /// The sound of a fall slower than `speed`.
    struct StageItem {
        float speed = 0;
        std::string audioID;
        RECORD(speed, audioID)
    };

    /// The sound of a fall too fast for every stage.
    std::string defaultAudioId;
    /// Slowest first.
    std::vector<StageItem> stageList;
    std::vector<int> sections;
    SETTINGS(Component, defaultAudioId, stageList, sections)

    void OnCollision(const Collision& collision) override;
    void Lint() override;
};
