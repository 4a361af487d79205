/*
 * Stamps a logo into a screenshot and finds a free file name for it. `Sign` chooses the corner and
 * `CombineLogo` does the copying.
 */
#include "interface/screenshot.h"

#include <filesystem>

#include "platform/render/image.h"
#include "platform/storage/files.h"

namespace {

constexpr int kSolidAlpha = 204;  // 0.8

}  // namespace

void CombineLogo(Image& main, const Image& logo, int startX, int startY, float /*logoScale*/) {
    // Rows count from the top but `startY` from the bottom: a height of 1080, a logo of 100 and a
    // `startY` of 43 give 937.
    const int top = main.Height() - startY - logo.Height();
    // Both loops visit only logo pixels that land inside the shot, so `At` and `Set` stay in
    // range.
    for (int y = std::max(0, -top); y < std::min(logo.Height(), main.Height() - top); ++y) {
        for (int x = std::max(0, -startX); x < std::min(logo.Width(), main.Width() - startX); ++x) {
            const Pixel pixel = logo.At(x, y);
            if (pixel.a >= kSolidAlpha) main.Set(startX + x, top + y, {pixel.r, pixel.g, pixel.b, 255});
        }
    }
}

void Sign(Image& shot, const Image& logo) {
    // For a width of 1920 and a logo of 200 this is 1681, which leaves about 2% free at the right.
    CombineLogo(shot, logo, static_cast<int>(shot.Width() * 0.98 - logo.Width()),
                static_cast<int>(shot.Height() * 0.04));
}

std::string NewScreenShotPath(const std::string& folder, Host::DayAndTime moment) {
    // Day, hour, minute and second, unpadded: two moments can share a name, and the later then takes a number.
    const std::string name =
        fmt::format("ScreenShot{0}{1}{2}{3}.png", moment.day, moment.hour, moment.minute, moment.second);
    const std::string stem = std::filesystem::path(name).stem().string();
    std::string path = folder + '/' + name;
    for (int copy = 2; FileExists(path); ++copy) path = fmt::format("{}/{}-{}.png", folder, stem, copy);
    return path;
}
