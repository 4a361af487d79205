/*
 * Builds small worlds from YAML text, draws them and compares single pixels or reported faults
 * with values worked out by hand. The tests on Render share one camera and a temporary art folder:
 * Show adds objects, runs a frame and captures the screen, and Seen turns world units into a pixel
 * of that capture. Later tests leave the world out and drive Material, Art, Painter and
 * TextureCache directly. Sample points lie well inside a shape or just past its edge, so moving an
 * object or changing its size means working out its points again.
 */
#include "platform/content/data.h"
#include "platform/render/art.h"
#include "platform/render/camera.h"
#include "platform/render/camera_effects.h"
#include "platform/render/painter.h"
#include "platform/render/particles.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/skeleton/skeleton.h"
#include "platform/storage/files.h"
#include "support/test_world.h"

#include <SDL2/SDL.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kPaper{255, 255, 255, 255},
    kBlack{0, 0, 0, 255};

/// Two units wide and one high, standing on its pivot: red on the left, blue on the right.
constexpr const char* kFlag = R"(<svg viewBox="-100 -100 200 100">
<rect x="-100" y="-100" width="100" height="100" fill="#f00"/><rect y="-100" width="100" height="100" fill="#00f"/></svg>)";

// Allows 4 steps of difference in each colour channel, for rounding in blending and scaling, so
// 127 matches 123 to 131. Alpha isn't compared.
MATCHER_P(Near, expected, "") {
    return std::abs(arg.r - expected.r) <= 4 && std::abs(arg.g - expected.g) <= 4 && std::abs(arg.b - expected.b) <= 4;
}

// Writes the art that the tests name without folder or ending, as in "Sprite: flag". Two of the
// files are broken on purpose: one SVG stops inside a tag, and one PNG ends after a few bytes.
struct Pictures : TemporaryFolder {
    Pictures() {
        Write("test/art/flag.svg", kFlag);
        Write("test/art/card.svg",
              R"(<svg viewBox="-50 -50 100 100"><rect x="-50" y="-50" width="100" height="100" fill="#fff"/></svg>)");
        Write("test/art/torn.svg", R"(<svg viewBox="0 0 10 10"><rect wid</svg>)");
        Write("test/art/smudged.png", "\x89PNG and no more");
    }
};

/// A screen of 800 × 400 that shows x from −10 to 10 and y from −5 to 5 at depth 0.
class Render : public testing::Test {
protected:
    Render() {
        Screen::Resize({800, 400});
        world.Build("- {name: Eye, at: [0, 0, -5], Camera: {fieldOfView: 90, background: '#ffffff'}}");
    }

    // Adds to the world and clears nothing, so objects from earlier calls are drawn again. That is
    // why Show("[]") serves to take a new picture after a setting has changed.
    void Show(const std::string& objects) {
        world.Build(objects);
        world.Run();
        picture = Screen::Capture();
    }
    // One unit is 40 pixels at depth 0, and picture rows count downwards, so y is subtracted:
    // Seen(2, 1) reads pixel (480, 160). Points at other depths have to be scaled by perspective
    // first.
    Pixel Seen(float x, float y) const { return picture.At(400 + x * 40, 200 - y * 40); }

    // Must stay above the world, which is given this folder's path when it is built and is
    // destroyed before the folder.
    Pictures pictures;
    TestWorld world{{pictures.Path()}};
    Image picture;
};

TEST_F(Render, ConversionsAgreeWithThePictureInAViewport) {
    Camera& camera = *Camera::Main();
    // Covers x from 0 to 400 and y from 100 to 400, counted from the bottom, so the camera's own
    // image is 400 × 300. The strip below it stays black, as the sample at row 350 shows.
    camera.viewport = {{0, 0.25f}, {0.5f, 1}};
    camera.Owner().SetRotation({5, -10, 20});
    const Vec3 spot(1, 2, 3);
    Show("- {at: [1, 2, 3], Sprite: {size: 0.3, tint: '#ff0000'}}");

    // Screen points count up from the bottom and picture rows down from the top, hence 400 -
    // point.y below. Because the viewport touches the top left corner, the same pixel also fits
    // the camera's own image without an offset.
    const Vec3 point = camera.WorldToScreen(spot);
    EXPECT_EQ(picture.At(point.x, 400 - point.y), kRed);
    EXPECT_LT(glm::distance(camera.ScreenToWorld(point), spot), 1e-4);
    EXPECT_LT(glm::distance(camera.ScreenToPlane(point, 3), spot), 1e-4);
    EXPECT_EQ(picture.At(10, 350), kBlack);

    const Image own = camera.RenderToImage();
    EXPECT_EQ(glm::ivec2(own.Width(), own.Height()), glm::ivec2(400, 300));
    EXPECT_EQ(own.At(point.x, 400 - point.y), kRed);
}

TEST_F(Render, SortsByOrderThenDepthAndKeepsLayersToTheirCameras) {
    // Red is farthest away, yet its sorting order puts it on top; green and blue have equal order,
    // so the nearer green wins. At depth 5 the size of 2 looks like 1, which leaves (1, 0) to
    // green. The black sprite of size 50 is behind the camera at −5 and must not show.
    Show(R"(
- {at: [0, 0, 5], Sprite: {size: 2, tint: '#ff0000', sortingOrder: 1}}
- {at: [0, 0, 0], Sprite: {size: 3, tint: '#00ff00'}}
- {at: [0, 0, 1], Sprite: {size: 7, tint: '#0000ff'}}
- {at: [0, 0, -6], Sprite: {size: 50, tint: '#000000'}}
- {at: [8, 0], layer: UI, Sprite: {size: 1, tint: '#000000'}}
- {at: [8, 4, -1], Camera: {orthographic: true, layers: UI, depth: 1}})");
    EXPECT_EQ(Seen(0, 0), kRed);
    EXPECT_EQ(Seen(1, 0), kGreen);
    EXPECT_EQ(Seen(2, 0), kBlue);
    EXPECT_EQ(Seen(8, 0), kPaper);
    // The second camera is centred on (8, 4), so the UI sprite at (8, 0) lands four units below
    // the middle of the screen. The main camera leaves it out, which is why (8, 0) is still paper.
    EXPECT_EQ(Seen(0, -4), kBlack);
}

TEST_F(Render, SomethingHeldBetweenTheSlotsOfASpacedSkeletonShowsBetweenThem) {
    // The card is one unit wide, so back reaches 1.5 from the centre, the load 1 and front 0.5.
    // The samples at 0, 0.8 and 1.3 therefore each fall where a different one of the three is
    // outermost.
    world.Define("rigs", R"(
porter:
  bones: {root: {}}
  slots:
    back: {bone: root, art: card, scale: 3, tint: '#ff0000'}
    front: {bone: root, art: card, tint: '#0000ff'}
)");
    Show(R"(
- {name: Porter, Skeleton: {rig: porter, zSpacing: 0.1}}
- {name: Load, at: [0, 0, -0.05], Sprite: {size: 2, tint: '#00ff00'}})");
    EXPECT_THAT(Seen(0, 0), Near(kBlue));
    EXPECT_THAT(Seen(0.8f, 0), Near(kGreen));
    EXPECT_THAT(Seen(1.3f, 0), Near(kRed));

    // Written at run time, and back to one figure: the load is in front of all of it.
    world.Get<Skeleton>("Porter").zSpacing = 0;
    Show("[]");
    EXPECT_THAT(Seen(0, 0), Near(kGreen));
    EXPECT_THAT(Seen(1.3f, 0), Near(kRed));
}

TEST_F(Render, SpritesFlipTurnStretchAndTile) {
    // Points are in world units, with the unflipped flag covering x from −1 to 1 and y from 0 to
    // 1. In the stretched case a size of 0 keeps the art's own height of 1. Tiles start at the
    // left edge, here −2.5, so red returns from 1.5 to 2.5, and (2.3, 0.5) is red.
    const struct {
        const char* object;
        Vec2 red, blue, clear;
    } cases[] = {
        {"Sprite: flag", {-0.5f, 0.5f}, {0.5f, 0.5f}, {0, -0.2f}},
        {"Sprite: {art: flag, flipX: true}", {0.5f, 0.5f}, {-0.5f, 0.5f}, {1.2f, 0.5f}},
        {"Sprite: {art: flag, flipY: true}", {-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.2f}},
        {"Sprite: flag, rotation: 90", {-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.2f, 0}},
        {"Sprite: {art: flag, size: [18, 0]}, scale: [-1, 1]", {8.5f, 0.5f}, {-0.1f, 0.5f}, {0, 1.2f}},
        {"Sprite: {art: flag, size: [5, 2], tile: true}", {2.3f, 0.5f}, {1, 1.5f}, {2.7f, 0.5f}},
    };
    for (const auto& [object, red, blue, clear] : cases) {
        SCOPED_TRACE(object);
        Show(fmt::format("- {{name: Flag, {}}}", object));
        EXPECT_THAT(Seen(red.x, red.y), Near(kRed));
        EXPECT_THAT(Seen(blue.x, blue.y), Near(kBlue));
        EXPECT_EQ(Seen(clear.x, clear.y), kPaper);
        // The cases share one world, so a flag left behind would show up in the next picture.
        Find("Flag")->Destroy();
    }
}

TEST_F(Render, HugeArtIsSharpAndSeamless) {
    // Half-transparent tint makes seams visible: tiles that overlapped would blend twice and a gap
    // would show paper. Red at alpha 128 over white gives 255, 127, 127.
    Show("- {at: [0.01, -100], scale: 200, Sprite: {art: flag, tint: '#ffffff80'}}");
    for (int x = 0; x < 800; ++x) {
        // The colours meet at x = 0.01, which is pixel 400.4, so this column is a mixture of both.
        // The diagonal walked here crosses vertical as well as horizontal tile borders.
        if (x == 400) continue;
        ASSERT_THAT(picture.At(x, x / 2), Near(x < 400 ? Pixel{255, 127, 127} : Pixel{127, 127, 255})) << x;
    }
}

TEST_F(Render, MaterialValuesAndLightsShow) {
    Camera::Main()->background = {0, 0, 0, 1};
    Show(R"(
- {at: [-4, 0], Sprite: {size: 1, material: {_Threshold: 0.5, _Color: '#ff0000'}}}
- {at: [-2, 0], Sprite: {size: 1, tint: '#808080', material: {_Light: 0.7}}}
- {at: [5, 0], Sprite: {size: 1}, Light: {color: '#ffffff', range: 4, halo: 0}})");
    EXPECT_THAT(Seen(-4, 0), Near(Pixel{128, 0, 0}));
    EXPECT_GT(Seen(-2, 0).r, 150);

    // With the ambient light black, a sprite needs a light near it. The one at x = 5 reaches 4
    // units, to x = 1, so it lights its own sprite but not the one at −2.
    Camera::Main()->ambient = {0, 0, 0, 1};
    Show("[]");
    EXPECT_THAT(Seen(-2, 0), Near(kBlack));
    EXPECT_THAT(Seen(5, 0), Near(kPaper));
}

TEST(Material, AHologramFlickersByItsValuesAndReadsThemBackAsWritten) {
    TestWorld world;
    // A negative and a very small number are included because the exact comparison below would
    // expose clamping or rounding.
    const glm::vec4 grainData(0.25f, -3, 7.5f, 1e-7f);
    // The extremes over sixty frames: the lowest and highest alpha of the tint, and the highest
    // shine. A line alpha of 0.8, for example, lets the tint sink to 1 − 0.8 = 0.2.
    struct Case {
        const char* values;
        float dimmest, brightest, mostShine;
    };
    const Case cases[] = {
        {"{}", 1, 1, 0},
        {"{_HologramLine1Alpha: 0.8, _HologramLine1Frequency: 2, _HologramLine1Speed: 1}", 0.2f, 1, 0},
        {"{_HologramGrainAffect: 0.5, _HologramGrainSpeed: 30}", 0.5f, 1, 0},
        {"{_HologramGliterData1: [1, 3, 0, 0], _HologramGliterData2: [0.2, 1, 0, 0]}", 1, 1, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        Material material;
        Read(Data::Parse(c.values, "material"), material);
        material.SetVector("_HologramGrainData", grainData);
        float dimmest = 1, brightest = 0, mostShine = 0;
        for (int frame = 0; frame < 60; ++frame) {
            // The material belongs to no object; running a frame moves the time on between
            // readings. Sixty frames make one second.
            world.Run();
            dimmest = std::min(dimmest, material.Tint().a);
            brightest = std::max(brightest, material.Tint().a);
            mostShine = std::max(mostShine, material.Shine());
        }
        EXPECT_NEAR(dimmest, c.dimmest, 0.05f);
        EXPECT_NEAR(brightest, c.brightest, 0.05f);
        EXPECT_NEAR(mostShine, c.mostShine, 0.02f);
        EXPECT_EQ(material.GetVector("_HologramGrainData"), grainData);
    }
    Material material;
    material.SetFloat("_HologramLine1Alpha", 0.37f);
    EXPECT_EQ(material.GetFloat("_HologramLine1Alpha"), 0.37f);
}

TEST_F(Render, BlurSoftensAnEdge) {
    Show("- {at: [5, 0], Sprite: {size: 10, tint: '#000000'}}");
    // Two pixels left of the sprite's edge at x = 0. Being pure paper before the blur, its grey
    // afterwards can come from nothing else.
    ASSERT_EQ(Seen(-0.05f, 0), kPaper);
    Camera::Main()->Owner().Add<BlurEffect>().iterations = 10;
    Show("[]");
    EXPECT_THAT(Seen(-0.05f, 0).r, testing::AllOf(testing::Gt(128), testing::Lt(230)));
    EXPECT_THAT(Seen(-5, 0), Near(kPaper));
}

TEST_F(Render, MissingAndDamagedArtAreFaultsThatNameIt) {
    Show("[{Sprite: nowhere}, {Sprite: torn}, {Sprite: smudged}, {Sprite: flag}]");
    // Faults come in the order of the list, and three broken sprites don't keep the fourth from
    // being drawn.
    EXPECT_THAT(world.TakeFaults(), ElementsAre(HasSubstr("nowhere"), HasSubstr("torn.svg"), HasSubstr("smudged.png")));
    EXPECT_THAT(Seen(0.5f, 0.5f), Near(kBlue));
}

TEST_F(Render, APngCutShortAnywhereIsDamaged) {
    const std::string path = pictures.Path() + "/whole.png";
    ASSERT_TRUE(Image(4, 4, kGreen).SavePng(path));
    const std::string whole = *ReadWholeFile(path);
    // Tries each length from empty to one byte short, so a cut in the closing chunk has to be
    // noticed too.
    for (std::size_t size = 0; size < whole.size(); ++size) EXPECT_FALSE(Art::Parse(whole.substr(0, size))) << size;
}

TEST_F(Render, APngLargerThanTheGameDrawsIsTooLargeBeforeItIsDecoded) {
    // One whole picture just too wide, and a small file whose header claims 60000 × 60000.
    ASSERT_TRUE(Image(Image::kLargestSide + 1, 1, kGreen).SavePng(pictures.Path() + "/test/art/banner.png"));
    ASSERT_TRUE(Image(4, 4, kGreen).SavePng(pictures.Path() + "/test/art/boast.png"));
    std::string boast = *ReadWholeFile(pictures.Path() + "/test/art/boast.png");
    // In a PNG, bytes 16 to 23 hold width and height, most significant byte first, and 0xEA60 is
    // 60000. The explicit length of 8 is needed because the text contains zero bytes.
    boast.replace(16, 8, std::string("\0\0\xea\x60\0\0\xea\x60", 8));
    pictures.Write("test/art/boast.png", boast);

    Show("[{Sprite: banner}, {Sprite: boast}]");
    EXPECT_THAT(world.TakeFaults(), ElementsAre(HasSubstr("banner.png is too large: 4097 × 1"),
                                                HasSubstr("boast.png is too large: 60000 × 60000")));
}

TEST_F(Render, AbsurdSizesNeitherHangNorCrash) {
    Show(R"(
- {Light: {range: 100000, halo: 0.01}}
- {Sprite: {art: flag, size: 1e9, tile: true}}
- {ParticleSystem: {rate: 1, prewarm: true, lifetime: 1e30}}
- {scale: 0.01, Label: {text: Hello, fontSize: 1e30, overflow: Shrink, size: 100, outline: 1000}}
- {scale: 0.01, Label: {text: Hello, lineHeight: -1e30}})");
    // A label's sizes have ranges, so those are refused before they are drawn.
    EXPECT_THAT(world.TakeFaults(),
                ElementsAre(HasSubstr("test:5: fontSize lies from 1 to 512"), HasSubstr("test:5: outline lies from 0"),
                            HasSubstr("test:6: lineHeight lies from 0.1"), HasSubstr("too small to tile")));
}

TEST_F(Render, PngArtIsCentredOnItsPivot) {
    ASSERT_TRUE(Image(200, 100, kGreen).SavePng(pictures.Path() + "/test/art/lawn.png"));
    std::optional<Art> art = Art::Parse(*ReadWholeFile(pictures.Path() + "/test/art/lawn.png"));
    ASSERT_TRUE(art);
    EXPECT_EQ(art->WorldBounds(), (Rect{{-1, -0.5f}, {1, 0.5f}}));
    // Asks for the last 50 × 50 pixels of the 200 × 100 picture and reads its bottom right corner,
    // where a wrong offset would leave the pixel clear.
    EXPECT_EQ(art->Rasterize({200, 100}, {150, 50}, {50, 50}).At(49, 49), kGreen);
}

TEST_F(Render, ParticlesAreBlownAndOutliveTheirStop) {
    Show(R"(
- {WindZone: 5}
- {name: Dust, ParticleSystem: {rate: 60, startSpeed: 0, wind: 1, variety: 0, size: 1, tint: '#000000'}})");
    ParticleSystem& dust = world.Get<ParticleSystem>("Dust");
    world.RunSeconds(1);
    dust.Stop();
    Show("[]");
    // The particles start without speed, so only the wind can have brought them to 1.5. Stopping
    // ends the supply but leaves those in flight, and they are gone 1.1 seconds later.
    EXPECT_LT(Seen(1.5f, 0).r, 128);
    EXPECT_EQ(Seen(-1, 0), kPaper);
    world.RunSeconds(1.1f);
    EXPECT_EQ(dust.ParticleCount(), 0);
}

TEST(Art, GradientsSpanTheirShapeAcrossTiles) {
    const char* gradients[] = {R"(<linearGradient id="g" x1="0" y1="0" x2="0" y2="1">)",
                               R"(<linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="-9" x2="0" y2="0">)",
                               R"(<radialGradient id="g" cx=".5" cy="0" r="1">)"};
    for (const std::string_view gradient : gradients) {
        // The substring is the tag's name without its bracket; "linearGradient" and
        // "radialGradient" both have 14 letters, which closes either tag.
        const std::optional<Art> art = Art::Parse(fmt::format(
            R"svg(<svg viewBox="-4.5 -9 9 9">{}<stop stop-color="#000"/><stop offset="1" stop-color="#fff"/></{}>
                  <rect x="-4.5" y="-9" width="9" height="9" fill="url(#g)"/></svg>)svg",
            gradient, gradient.substr(1, 14)));
        // Tile offset plus sample is pixel (500, 750) of 1000 × 1000, three quarters of the way
        // from black to white: 0.75 × 255 = 191. A gradient fitted to the tile instead of the
        // shape would give another grey.
        EXPECT_THAT(art->Rasterize({1000, 1000}, {490, 740}, {20, 20}).At(10, 10), Near(Pixel{191, 191, 191}))
            << gradient;
    }
}

TEST(Painter, ScalesWithoutDarkFringesAndNoticesChangedImages) {
    const auto image = std::make_shared<Image>(4, 4);
    DrawList list(glm::mat4(1), {{0, 0}, {64, 64}});
    list.BeginOverlay();
    list.AddFill(Rect::Unit());
    list.AddImage(image, Rect::Unit());
    Painter painter({64, 64});

    // One white pixel among clear ones, scaled up over white. If the colour of the clear
    // neighbours leaked into the scaling, grey would appear around it.
    image->Set(1, 1, kPaper);
    painter.Paint(list);
    const Image white = painter.Read();
    EXPECT_THAT(std::vector(white.Pixels().begin(), white.Pixels().end()), testing::Each(Near(kPaper)));
    painter.EndFrame();

    *image = Image(4, 4, kRed);
    // The list still holds the same Image object with new contents, so the painter can't rely on
    // the object's address to reuse what it uploaded before.
    painter.Paint(list);
    EXPECT_THAT(painter.Read().At(30, 30), Near(kRed));
}

TEST(Painter, LeavesUnpaintedOnlyWhatAnOpaqueFillOrPictureOverTheWholeScreenHides) {
    const Art art = *Art::Parse(kFlag);
    const auto opaque = std::make_shared<Image>(8, 8, kRed);
    const auto clearCorner = std::make_shared<Image>(8, 8, kRed);
    clearCorner->Set(0, 0, {});
    struct Cover {
        Rect area;
        Color color;
        Blend blend;
        std::shared_ptr<const Image> picture;
        bool hidesTheFlag;
    };
    // Alpha is judged after rounding to a byte: 0.999 × 255 rounds to 255 and hides the flag, 0.99
    // × 255 to 252 and doesn't. A height of 0.99 leaves a strip open, and one clear pixel is
    // enough to let the flag through.
    const Cover covers[] = {
        {Rect::Unit(), kWhite, Blend::Normal, nullptr, true},
        // Painted as a byte, this alpha is whole.
        {Rect::Unit(), {1, 1, 1, 0.999f}, Blend::Normal, nullptr, true},
        {Rect::Unit(), {1, 1, 1, 0.99f}, Blend::Normal, nullptr, false},
        {Rect::Unit(), kWhite, Blend::Multiply, nullptr, false},
        {{{0, 0}, {1, 0.99f}}, kWhite, Blend::Normal, nullptr, false},
        {Rect::Unit(), kWhite, Blend::Normal, opaque, true},
        {Rect::Unit(), {1, 1, 1, 0.99f}, Blend::Normal, opaque, false},
        {Rect::Unit(), kWhite, Blend::Normal, clearCorner, false},
    };
    for (const Cover& cover : covers) {
        DrawList list(glm::mat4(1), {{0, 0}, {64, 64}});
        list.BeginOverlay();
        list.AddArt(art, Rect::Unit());
        list.SetBlend(cover.blend);
        cover.picture ? list.AddImage(cover.picture, cover.area, cover.color) : list.AddFill(cover.area, cover.color);
        Painter painter({64, 64});
        painter.Paint(list);
        // No bytes of art means the flag was not even rasterized. Each cover has a new painter, so
        // nothing remains from the case before.
        EXPECT_EQ(painter.ArtBytes() == 0, cover.hidesTheFlag)
            << cover.color.a << ' ' << cover.area.max.y << ' ' << (cover.picture == clearCorner);
    }
}

TEST(TextureCache, KeepsToItsBudgetThroughAZoom) {
    constexpr std::size_t kBudget = 1 << 20;
    // The single pixel is just a target for the renderer. Surface, renderer and cache are declared
    // in this order so that each is destroyed before the one it depends on.
    const SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGB888));
    const SdlPtr<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    const Art art = *Art::Parse(kFlag);
    TextureCache cache(*renderer, kBudget);
    const auto frame = [&](glm::ivec2 size) {
        Raster& raster = cache.RasterFor(art, size, false);
        cache.TileOf(raster, {0, 0});
        // Copied before EndFrame, which may drop rasters to get back within the budget and leave
        // the reference dangling.
        const glm::ivec2 used = raster.size;
        cache.EndFrame();
        EXPECT_LE(cache.ArtBytes(), kBudget);
        return used;
    };
    std::set<int> widths;
    for (int height = 200; height < 2000; height += 3) widths.insert(frame({2 * height, height}).x);
    // The zoom passes through 600 sizes. Fewer than twenty widths in use means that a raster is
    // kept and scaled for many frames instead of being made again for each.
    EXPECT_LT(widths.size(), 20u);

    // Once the size holds still, the cache must settle on the exact one. At four bytes a pixel the
    // whole raster would take about 32 MB against a budget of 1 MiB, so only the tile asked for
    // can be held.
    for (int i = 0; i < 15; ++i) frame({4002, 2001});
    EXPECT_EQ(frame({4002, 2001}), glm::ivec2(4002, 2001));
}

}  // namespace
