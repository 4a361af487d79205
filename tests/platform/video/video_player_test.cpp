/*
 * Tests the video player on a short film whose brightness tells which frame is showing. Cinema
 * sets up a small screen, a camera with a green background and a player, and counts how often the
 * film ends. The tests then run the world at sixty frames a second, two for each film frame, and
 * read the player's state or the captured screen. Others feed it damaged files, or hold back its
 * libraries to see what it does while waiting.
 */
#include "platform/video/video_player.h"

#include <algorithm>
#include <latch>
#include <utility>

#include "app/source_folder.h"
#include "platform/audio/audio_manager.h"
#include "platform/render/drawable.h"
#include "platform/render/screen.h"
#include "platform/storage/files.h"
#include "platform/video/video_file.h"
#include "support/test_world.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Sixty frames in two seconds, each a grey 4 lighter than the last, with a red top left corner and some sound.
const std::string kRamp = SourceFolder() + "/tests/fixtures/videos/shared/videos/ramp.mp4";

struct Cinema {
    Cinema(const std::string& content, const std::string& settings) : world({content}) {
        // A screen of 4 to 3 with a green background: green at full strength means nothing is
        // drawn over it, while the film's own bars are black.
        Screen::Resize({128, 96});
        world.Build("[{name: Eye, at: [0, 0, -10], Camera: {background: '#00ff00'}}, {name: Film, VideoPlayer: " +
                    settings + "}]");
        player = world.Get<VideoPlayer>("Film");
        // The callback keeps this object's address, so a Cinema has to stay where it was built.
        player->ended.Subscribe(*player, [this] { ++ends; });
    }

    // Frame n is a grey of 4 * n; adding 2 before the division rounds to the nearest frame.
    static int FrameOnScreen() { return (Screen::Capture().At(64, 48).g + 2) / 4; }

    TestWorld world;
    Ref<VideoPlayer> player;
    int ends = 0;
};

TEST(VideoPlayer, PlaysPausesAndEndsOnceEachTime) {
    Cinema cinema("videos", "{clip: ramp}");
    cinema.world.Run(60);
    EXPECT_EQ(cinema.player->Frame(), 30);
    cinema.player->Pause();
    cinema.world.Run(200);
    cinema.player->Play();
    // With the 60 frames from before the pause this makes 119, one short of the film's two
    // seconds, so the 200 paused frames must not have counted.
    cinema.world.Run(59);
    EXPECT_EQ(cinema.ends, 0);
    cinema.world.Run(200);
    EXPECT_EQ(cinema.ends, 1);
    // After the end the last frame stays on the screen, and playing again begins from frame 0.
    EXPECT_NEAR(Cinema::FrameOnScreen(), 59, 1);

    cinema.player->Play();
    EXPECT_EQ(cinema.player->Frame(), 0);
    cinema.world.Run(200);
    EXPECT_EQ(cinema.ends, 2);
}

TEST(VideoPlayer, ShowsTheFrameItIsAtUprightAndBetweenBars) {
    Cinema cinema("videos", "{clip: ramp, playOnEnable: false}");
    // Goes forward, back, to the last frame and to the first, as each direction may need different
    // decoding.
    for (const int frame : {40, 45, 10, 59, 0}) {
        cinema.player->Seek(frame);
        EXPECT_NEAR(Cinema::FrameOnScreen(), frame, 1);
    }
    const Image screen = Screen::Capture();
    // Red near the top left shows that the picture is not upside down. Row 5 lies in the bar above
    // it, which is black and hides the green.
    EXPECT_GT(screen.At(10, 20).r, 200);
    EXPECT_EQ(screen.At(10, 5).g, 0);

    cinema.player->targetCameraAlpha = 0;
    EXPECT_EQ(Screen::Capture().At(64, 48).g, 255);
}

/// Counts the times it is laid out.
struct Counted : Drawable {
    int draws = 0;
    void Draw(DrawList&) override { ++draws; }
};

TEST(VideoPlayer, AFilmOverTheWholeViewSparesLayingOutWhatItHides) {
    Cinema cinema("videos", "{clip: ramp, sortingOrder: 5}");
    Counted& below = Object::Create("Backdrop").Add<Counted>();
    Counted& above = Object::Create("Subtitle").Add<Counted>();
    above.sortingOrder = 9;
    cinema.world.Run(1);
    const auto paint = [&] {
        // Only the one capture below is counted; drawing done earlier is left out.
        below.draws = above.draws = 0;
        Screen::Capture();
        return std::pair(below.draws, above.draws);
    };
    // The backdrop, behind an opaque film that fills the view, is not laid out at all, while the
    // subtitle in front still is.
    EXPECT_EQ(paint(), std::pair(0, 1));

    // Faded, or framed smaller than the view, it lets what is behind show through.
    cinema.player->tint.a = 0.5f;
    EXPECT_EQ(paint(), std::pair(1, 1));
    cinema.player->tint.a = 1;
    cinema.player->size = {2, 1};
    EXPECT_EQ(paint(), std::pair(1, 1));
}

TEST(VideoPlayer, ALoopNeverEnds) {
    Cinema cinema("videos", "{clip: ramp, loop: true, size: [4, 3]}");
    cinema.world.Run(160);
    EXPECT_EQ(cinema.ends, 0);
    // 160 frames are 80 of the film, which is one round of 60 and 20 more.
    EXPECT_NEAR(Cinema::FrameOnScreen(), 20, 1);
}

TEST(VideoPlayer, ADamagedVideoIsNamedAndStillEnds) {
    const std::string whole = *ReadWholeFile(kRamp);
    std::string scratched = whole;
    // Overwrites the sound and picture data but leaves the four bytes before moov, which hold that
    // box's size, so the file still opens and fails only on decoding.
    std::fill(scratched.begin() + whole.find("mdat") + 4, scratched.begin() + whole.rfind("moov") - 4, 'x');

    for (const std::string& bytes : {whole.substr(0, whole.size() / 2), scratched}) {
        const TemporaryFolder content;
        content.Write("test/videos/bad.mp4", bytes);
        Cinema cinema(content.Path(), "{clip: bad}");
        Screen::Capture();
        cinema.world.Run(200);
        // A film that cannot be shown must still end, once, so that whoever waits for its end goes
        // on. The fault is reported once too.
        EXPECT_EQ(cinema.ends, 1);
        EXPECT_THAT(cinema.world.TakeFaults(), ElementsAre(HasSubstr("bad.mp4 is damaged")));
    }
}

/// Remembers where each sound was started from.
struct HeardFrom : SoundOutput {
    explicit HeardFrom(std::vector<double>& starts) : starts(starts) {}
    VoiceId Start(const Recording& recording, const VoiceMix&) override {
        starts.push_back(recording.from);
        return 1;
    }
    std::vector<double>& starts;
};

TEST(VideoPlayer, WhileItsLibrariesLoadItShowsItsBlackScreenAndThenPlaysFromTheStart) {
    std::latch loaded(1);
    // The loading thread stops at the latch, so the test decides when the libraries are ready.
    std::jthread libraries = LoadVideoLibrariesAhead([&loaded] { loaded.wait(); });
    Cinema cinema("videos", "{clip: ramp}");
    std::vector<double> starts;
    Use<AudioManager>().SetOutput(std::make_unique<HeardFrom>(starts));
    cinema.world.Run(20);
    EXPECT_FALSE(cinema.player->IsPrepared());
    // Black, not the camera's green: the player covers the view while it waits, and no sound has
    // started.
    EXPECT_EQ(Screen::Capture().At(64, 48).g, 0);
    EXPECT_THAT(starts, ElementsAre());

    loaded.count_down();
    // Without the join the next frame could come before loading has finished.
    libraries.join();
    cinema.world.Run(1);
    EXPECT_TRUE(cinema.player->IsPrepared());
    EXPECT_THAT(starts, ElementsAre(0.0));
    EXPECT_EQ(Cinema::FrameOnScreen(), 0);
    // With the frame above this makes 60, and 60 more complete the film's 120. The 20 spent
    // waiting do not count, otherwise the end would come sooner.
    cinema.world.Run(59);
    EXPECT_EQ(cinema.ends, 0);
    cinema.world.Run(60);
    EXPECT_EQ(cinema.ends, 1);
}

TEST(VideoPlayer, TheSoundTrackComesOutAtTheMixersRate) {
    const std::optional<Samples> samples = DecodeSoundTrack(kRamp);
    ASSERT_TRUE(samples);
    // Samples of the two channels lie in one list, hence the division by 2 before the rate gives
    // the length in seconds.
    EXPECT_NEAR(samples->size() / 2.0 / kSampleRate, 2, 0.05);
    // The peak shows that real sound was decoded, not silence of the right length.
    EXPECT_GT(std::ranges::max(*samples), 3000);
}

}  // namespace
