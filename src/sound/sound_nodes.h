#pragma once
/// The steps by which a story starts and stops its music and sounds. Each acts every time it runs, and succeeds.

#include <string>
#include <vector>

#include "platform/scene/maths.h"
#include "platform/trees/node.h"

class PlayMusic : public Node {
public:
    struct SoundData {
        std::string soundName;
        /// Where it plays when no skeleton is named.
        Vec3 position{0};
        int objectID = 0;
        /// It stays where that skeleton is now, instead of following it.
        bool useObjectPos = false;
        RECORD(soundName, position, objectID, useObjectPos)
    };

    std::string music;
    std::string ambient;
    std::vector<SoundData> soundList;
    SETTINGS(Node, music, ambient, soundList)

    void Lint() override;

private:
    Status Tick() override;
};

class StopMusic : public Node {
public:
    struct SoundData {
        std::string soundName;
        float fadeOut = 0;
        RECORD(soundName, fadeOut)
    };

    bool music = false;
    float musicFadeOut = 0;
    bool ambient = false;
    float ambientFadeOut = 0;
    std::vector<SoundData> soundList;
    SETTINGS(Node, music, musicFadeOut, ambient, ambientFadeOut, soundList)

    void Lint() override;

private:
    Status Tick() override;
};

/// Says which stretch of the story this is, so that things far behind or ahead keep quiet.
class SetSoundSection : public Node {
public:
    int section = 0;
    SETTINGS(Node, section)

private:
    Status Tick() override;
};

/// Says whether the heroes are indoors, where new sounds echo.
class AudioReverb : public Node {
public:
    bool open = false;
    SETTINGS(Node, open)

private:
    Status Tick() override;
};

/// Has no effect: the listener always goes with the camera or with the hero under control.
class SetAudioListenerTarget : public Node {
public:
    int objectID = 0;
    SETTINGS(Node, objectID)

private:
    Status Tick() override { return Status::Success; }
};
