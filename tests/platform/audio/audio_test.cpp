/*
 * Plays sounds by id in a small test world and judges the outcome by what the calls leave behind:
 * the ids reported as playing, the scene objects that carry the sounds, and the voice mix of a
 * source. The fixture's tests share one set of sound definitions and advance time through the
 * world. The later tests build worlds of their own, one with damaged files and two around the
 * sound device, whose driver is picked through environment variables before it is opened.
 */
#include "platform/audio/audio.h"

#include <cstdlib>
#include <thread>

#include "app/source_folder.h"
#include "platform/audio/audio_manager.h"
#include "platform/audio/sound_device.h"
#include "platform/storage/files.h"
#include "support/test_world.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct AudioTest : testing::Test {
    AudioTest() {
        // wheels_loop.ogg lasts two seconds.
        world.Define("sounds", R"(
            roll: {file: wheels_loop, loop: true}
            once: {file: wheels_loop, clip: once, limit: 2}
            quick: {file: wheels_loop, pitch: 2}
            tune: {file: music_theme, loop: true, category: Music}
            other: {file: music_home, loop: true, category: Music}
        )");
        world.Build("[{name: Robot, at: [3, 0]}]");
    }

    // The object is named after the clip, which is the file's name unless the definition gives
    // another, as once does. The search result is used unchecked, so the sound must still have its
    // object, if only to fade out.
    static VoiceMix MixOf(std::string_view clip) {
        return Find("AudioObject:" + std::string(clip))->Get<SoundSource>()->Mix();
    }

    TestWorld world;
};

TEST_F(AudioTest, ASoundLastsAsLongAsItsFileEvenWhileTheGameIsPaused) {
    Time::SetScale(0);
    for (const char* id : {"once", "quick", "roll"}) Audio::Play(id);
    // At pitch 2 the two-second file is over after 1 s, so quick still plays at 0.95 s and is gone
    // at 1.95 s; once ends between 1.95 s and 2.05 s.
    world.RunSeconds(0.95f);
    EXPECT_TRUE(Audio::IsPlaying("quick"));
    world.RunSeconds(1);
    EXPECT_FALSE(Audio::IsPlaying("quick"));
    EXPECT_TRUE(Audio::IsPlaying("once"));
    world.RunSeconds(0.1f);
    EXPECT_FALSE(Find("AudioObject:once"));
    EXPECT_TRUE(Audio::IsPlaying("roll"));
}

TEST_F(AudioTest, AnAttachedLoopIsOneChildThatGoesWithItsParent) {
    Object& robot = *Find("Robot");
    Audio::Play("roll", robot);
    const Ref<Object> first = robot.Child("AudioObject:wheels_loop");
    Audio::Play("roll", robot);
    world.Run();
    EXPECT_THAT(robot.Children(), ElementsAre(&*first));

    robot.SetActive(false);
    Audio::Play("roll", robot);
    // Waking the parent must bring back neither the old loop nor the one asked for while it was
    // inactive.
    robot.SetActive(true);
    world.Run();
    EXPECT_FALSE(Audio::IsPlaying("roll"));
    EXPECT_TRUE(robot.Children().empty());
}

TEST_F(AudioTest, TheOldestInstanceGivesWayAtTheLimit) {
    for (const float x : {1.f, 2.f, 3.f}) Audio::Play("once", Vec3(x, 0, 0));
    std::vector<float> heard;
    for (const Ref<SoundSource>& source : Use<AudioManager>().Sounds()) heard.push_back(source->Position().x);
    EXPECT_THAT(heard, ElementsAre(2, 3));
}

TEST_F(AudioTest, AFadeEndsOnTimeHoweverOftenItIsAskedFor) {
    Audio::Play("roll");
    // Thirty frames are half a second, so a one-second fade stands at 0.5. If each request began
    // the fade anew, the gain would still be near 1.
    for (int frame = 0; frame < 30; ++frame) {
        Audio::Stop("roll", 1);
        world.Run();
    }
    EXPECT_FALSE(Audio::IsPlaying("roll"));
    EXPECT_NEAR(MixOf("wheels_loop").gain, 0.5f, 0.03f);
    world.RunSeconds(0.55f);
    EXPECT_FALSE(Find("AudioObject:wheels_loop"));
}

TEST_F(AudioTest, NewMusicReplacesTheOldAndLeavesTheAmbience) {
    Audio::PlayAmbience("roll");
    Audio::PlayMusic("tune");
    // Serves as the yardstick for the other track, which is defined alike: its gain must come to
    // 0.4 times this one.
    const float full = MixOf("music_theme").gain;
    Audio::PlayMusic("other");
    Audio::PlayMusic("other");
    world.RunSeconds(2);
    EXPECT_FALSE(Find("AudioObject:music_theme"));
    EXPECT_EQ(Audio::CurrentMusic(), "other");
    EXPECT_EQ(Audio::CurrentAmbience(), "roll");

    Audio::SetCategoryVolume("Music", 0.4f);
    EXPECT_FLOAT_EQ(MixOf("music_home").gain, 0.4f * full);
    EXPECT_FLOAT_EQ(MixOf("wheels_loop").gain, 1);
    Audio::StopAll();
    EXPECT_EQ(Audio::CurrentAmbience(), "");
}

TEST_F(AudioTest, PlacedSoundsAreHeardFromTheListener) {
    world.Build("[{name: Ears, at: [100, 0], AudioListener: {}}]");
    const auto at = [](float x) {
        Audio::Play("roll", Vec3(x, 0, 0));
        // Read right after the play, so each value belongs to its own placement, whichever side of
        // a comparison is evaluated first.
        return MixOf("wheels_loop");
    };
    EXPECT_EQ(at(102).gain, 1);
    EXPECT_GT(at(110).pan, 0);
    EXPECT_LT(at(90).pan, 0);
    EXPECT_LT(at(120).gain, at(110).gain);
    EXPECT_EQ(at(0).gain, 0);
}

TEST_F(AudioTest, EverySoundOfTheGameCanBePlayed) {
    Audio::LintAll();
}

TEST(AudioFaults, UnknownAndDamagedSoundsAreNamedAndPlayNothing) {
    const TemporaryFolder content;
    std::string whole = *ReadWholeFile(SourceFolder() + "/content/shared/audio/gust.ogg");
    content.Write("test/audio/cut.ogg", whole.substr(0, 6000));
    content.Write("test/audio/smudged.ogg", whole.replace(6000, 4, "oops"));
    content.Write("test/sounds.yaml", "{cut: {file: cut}, smudged: {file: smudged}, lost: {file: nowhere}}");
    TestWorld world({content.Path()});
    // Five ids give four faults: the empty id plays nothing and reports nothing.
    for (const char* id : {"cut", "smudged", "lost", "nobody", ""}) {
        Audio::Play(id);
        EXPECT_FALSE(Audio::IsPlaying(id));
    }
    EXPECT_THAT(world.TakeFaults(), ElementsAre(HasSubstr("cut.ogg is damaged"), HasSubstr("smudged.ogg is damaged"),
                                                HasSubstr("nowhere.ogg"), HasSubstr("unknown sound \"nobody\"")));
}

TEST(SoundDevice, WithoutOneTheGamePlaysSilently) {
    setenv("SDL_AUDIODRIVER", "none", true);
    TestWorld world;
    EXPECT_FALSE(OpenSoundDevice());
    Audio::PlayMusic("MainRhythm");
    world.Run();
    EXPECT_TRUE(Audio::IsPlaying("MainRhythm"));
}

TEST(SoundDevice, WhatIsPlayedReachesIt) {
    TestWorld world;
    const std::string recorded = world.DataFolder().Path() + "/speakers.raw";
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", recorded.c_str(), true);
    ASSERT_TRUE(OpenSoundDevice());
    Audio::PlayMusic("MainRhythm");
    EXPECT_TRUE(world.RunUntil([&] {
        // The device takes its sound in real time on another thread, so the frames must wait for
        // it; the first non-zero byte in the file proves that sound arrived.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return ReadWholeFile(recorded)->find_first_not_of('\0') != std::string::npos;
    }));
}

}  // namespace
