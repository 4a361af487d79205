/*
 * Checks how sounds, music, listeners and videos answer to the objects, skeletons and behaviour
 * trees of a scene. Each test builds a scene in the fixture's world, runs it for some frames and
 * then asks which of the four sounds `a` to `d` are playing. As these loop, a sound once started
 * stays in that answer until something stops it.
 */
#include "core/scene_controller.h"
#include "heroes/character.h"
#include "platform/audio/audio.h"
#include "platform/audio/sound_source.h"
#include "platform/skeleton/skeleton.h"
#include "platform/ui/label.h"
#include "platform/ui/tween.h"
#include "platform/video/video_player.h"
#include "support/test_world.h"

namespace {

struct SoundLayer : testing::Test {
    SoundLayer() {
        // The four entries share one file but have clips of their own, so each can be told apart.
        // Doubled braces are how `fmt` writes a single one.
        for (const char* id : {"a", "b", "c", "d"}) {
            world.Define("sounds", fmt::format("{0}: {{file: hum_loop, clip: {0}, loop: true}}", id));
        }
        world.Define("rigs", "bell: {bones: {root: {}}, animations: {ring: {events: {0.5: S_ding}}, rest: {}}}");
    }

    // The letters come in alphabetical order, not in the order in which the sounds started.
    static std::string Playing() {
        std::string ids;
        for (const char* id : {"a", "b", "c", "d"}) ids += Audio::IsPlaying(id) ? id : "";
        return ids;
    }

    // Member initialisers run before the constructor's body, so the world is there when the sounds
    // and rigs are defined.
    TestWorld world{{"videos"}};
};

TEST_F(SoundLayer, ATriggerPlaysOnceAndOnlyForItsHeroes) {
    world.Build(R"(
        - name: Zone
          BoxShape: {trigger: true}
          TriggerPlayAudio: {triggerDD: false, itemList: [{audioID: a, kind: Music}, {audioID: b, placement: Attached}]}
        - {name: DD, BoxShape: {trigger: true}, SceneTrigger: {triggerID: 102, initOpen: true}}
        - {name: Jamie, BoxShape: {trigger: true}, SceneTrigger: {triggerID: 103, initOpen: true}}
        - {name: Kyo, at: [9, 0], BoxShape: {trigger: true}, SceneTrigger: {triggerID: 101, initOpen: true}}
    )");
    const auto moveKyo = [&](float x) {
        Find("Kyo")->SetX(x);
        world.Run(2);
    };
    // Kyo stays at 9, outside the zone, while DD and Jamie have stood in it from the start.
    // Silence here shows that neither sets it off.
    moveKyo(9);
    EXPECT_EQ(Playing(), "");
    moveKyo(0);
    EXPECT_EQ(Audio::CurrentMusic(), "a");
    // An attached sound becomes a child of the object that plays it.
    EXPECT_TRUE(Find("Zone/AudioObject:b"));

    // With everything silent, a second entry that played again would be heard.
    Audio::StopAll();
    moveKyo(9);
    moveKyo(0);
    EXPECT_EQ(Playing(), "");
}

TEST_F(SoundLayer, ASkeletonCuesItsSoundsInItsOwnSections) {
    world.Build(R"(
        - name: Bell
          Skeleton: {rig: bell}
          PlayAudioBySkeleton:
            sections: [2, 3]
            itemList:
              - {eventType: START, animation: ring, audioID: a}
              - {eventType: EVENT, animation: S_ding, audioID: b}
              - {eventType: COMPLETE, animation: ring, audioID: c}
              - {eventType: END, animation: ring, audioID: d}
    )");
    world.Run();
    AnimationState& state = world.Get<Skeleton>("Bell").State();
    // The section has not been set to 2 or 3 yet, so a whole ring passes without a cue.
    state.SetAnimation(0, "ring", false);
    world.RunSeconds(1.5f);
    EXPECT_EQ(Playing(), "");

    // From here each cue adds its letter: `a` at the start, `b` at the event at 0.5 seconds, `c`
    // when a round is complete, and `d` when another animation takes over.
    SceneController::Get().soundSection = 3;
    state.SetAnimation(0, "ring", true);
    EXPECT_EQ(Playing(), "a");
    world.RunSeconds(0.6f);
    EXPECT_EQ(Playing(), "ab");
    world.RunSeconds(0.6f);
    EXPECT_EQ(Playing(), "abc");
    state.SetAnimation(0, "rest", true);
    EXPECT_EQ(Playing(), "abcd");
}

TEST_F(SoundLayer, NodesStartPlaceRouteAndStopSounds) {
    world.Build(R"(
        - {name: Bell, at: [4, 0], SkeletonAnimation: {rig: bell, globalID: 7}}
        - name: Story
          BehaviourTree:
            - PlayMusic: {ambient: a}
            - AudioReverb: true
            - PlayMusic:
                music: b
                soundList: [{soundName: c, objectID: 7}, {soundName: d, objectID: 7, useObjectPos: true}]
            - wait: 1
            - StopMusic: {music: true, soundList: {soundName: c, fadeOut: 1}}
    )");
    world.Run();
    // Both sounds began while Bell was at 4. `c` follows her to 6, whereas `d`, with
    // `useObjectPos`, stays where she was.
    Find("Bell")->SetX(6);
    EXPECT_EQ(Find("AudioObject:c")->Position().x, 6);
    EXPECT_EQ(Find("AudioObject:d")->Position().x, 4);
    // `a` was started before the reverb was turned on and keeps no echo; `c` came after it.
    EXPECT_EQ(world.Get<SoundSource>("AudioObject:a").Mix().echo, 0);
    EXPECT_GT(world.Get<SoundSource>("AudioObject:c").Mix().echo, 0);
    world.RunSeconds(1.1f);
    // `c` no longer counts as playing soon after the stop, although it was given a fade-out.
    EXPECT_EQ(Playing(), "ad");
}

TEST_F(SoundLayer, TheEarsGoWithTheCameraOrAfterTheLastHero) {
    world.Build(R"(
        - {name: Eye, at: [5, 2, -10], Camera: {}}
        - {name: CameraEars, AudioListenerController: {defaultZ: -1}}
        - {name: HeroEars, AudioListenerFollowTarget: {step: 0.5, offset: [0, 4]}}
        - {name: Hero, at: [8, 0], active: false}
    )");
    SceneController::Get().curCharacter = Find("Hero")->Add<Character>();
    world.Run();
    // The second frame runs without a current hero, and the ears must still go after the last one.
    SceneController::Get().curCharacter = nullptr;
    world.Run();
    EXPECT_EQ(Find("CameraEars")->Position(), Vec3(5, 2, -1));
    // Hero and offset make the goal (8, 4). A step of 0.5 halves the way each frame: from (0, 0)
    // to (4, 2), then to (6, 3).
    EXPECT_EQ(Find("HeroEars")->Position(), Vec3(6, 3, 0));
}

TEST_F(SoundLayer, AVideoSubtitleShowsEvenIfItsFrameIsSkipped) {
    world.Define("texts", "{900001: First, 900002: Second}");
    world.Build(R"(
        - {name: Line, Label: "", AlphaTween: {enabled: false, duration: 0.1}}
        - name: Film
          VideoPlayer: {clip: ramp}
          VideoPlayerSubtitle:
            content: Line
            subtitles: [{frame: 10, dialogID: 900001, duration: 0.4}, {frame: 45, dialogID: 900002, duration: 0.2}]
    )");
    world.Run(5);
    EXPECT_EQ(world.Get<Label>("Line").text, "");
    // Jumps from before frame 10 to 15, so the frame of the first subtitle is never shown itself.
    world.Get<VideoPlayer>("Film").Seek(15);
    world.RunSeconds(0.3f);
    EXPECT_EQ(world.Get<Label>("Line").text, "First");
    EXPECT_EQ(world.Get<AlphaTween>("Line").Value(), 1);
    // By now 0.7 seconds have passed, more than the 0.4 of the subtitle and the 0.1 of its fade
    // together.
    world.RunSeconds(0.4f);
    EXPECT_EQ(world.Get<AlphaTween>("Line").Value(), 0);
    world.RunSeconds(1);
    EXPECT_EQ(world.Get<Label>("Line").text, "Second");
    EXPECT_FALSE(Find("Film")->IsActive());
}

TEST_F(SoundLayer, PlayVideoWaitsForTheEndAndNeverPlaysItAgain) {
    world.Build(R"(
        - name: Film
          active: false
          VideoPlayer: {clip: ramp, playOnEnable: false}
          SoundSource: {sound: a}
          FullScreenVideoContrller: {mediaSource: ., audioSource: .}
        - {name: Story, BehaviourTree: [{repeat: {PlayVideo: Film}, count: 2}, {PlayMusic: b}]}
    )");
    world.RunSeconds(1.9f);
    EXPECT_TRUE(world.Get<VideoPlayer>("Film").IsPlaying());
    EXPECT_FALSE(world.Get<SoundSource>("Film").IsPlaying()) << "the video has a sound track of its own";
    EXPECT_EQ(Playing(), "");
    // The music waits for both rounds of the repeat. It starts at about 2 seconds, right after one
    // showing, so the second round did not play the film again.
    world.RunSeconds(0.2f);
    EXPECT_EQ(Playing(), "b");
    EXPECT_FALSE(Find("Film")->IsActive());
}

}  // namespace
