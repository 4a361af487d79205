/*
 * Draws a sprite as a plain fill, one stretched picture or a grid of tiles. The area is worked out
 * unflipped, and flipping comes last, as a scale of -1 about the pivot.
 */
#include "platform/render/sprite.h"

#include "platform/render/art.h"

void Sprite::Draw(DrawList& list) {
    list.SetBlend(blend);
    if (art.empty()) return list.AddFill(Rect::Centered({0, 0}, size));
    const Art* picture = Art::Find(art);
    if (!picture) return;
    const Rect own = picture->WorldBounds();
    // Each axis scales by itself: art 2 wide with a size.x of 6 gets a factor of 3.
    const Rect area = own.Scaled({size.x > 0 ? size.x / own.Size().x : 1, size.y > 0 ? size.y / own.Size().y : 1});
    tile ? DrawTiles(list, *picture, area) : list.AddArt(*picture, area.Scaled(Flip()));
}

void Sprite::DrawTiles(DrawList& list, const Art& picture, const Rect& area) const {
    if (!list.InSight(area.Scaled(Flip()))) return;
    // From the top left, so that a cropped row is at the bottom, away from where the heroes walk.
    const Vec2 step = picture.WorldBounds().Size();
    // The slack keeps rounding from adding a tile: 3.0004 gives 3, while 3.2 gives 4.
    const Vec2 count = glm::ceil(area.Size() / step - 0.001f);
    constexpr float kMostTiles = 20000;
    // Counting at least 1 on each axis keeps a zero on one from hiding a huge count on the other.
    if (std::max(count.x, 1.f) * std::max(count.y, 1.f) > kMostTiles)
        ThrowFault("\"{}\" is too small to tile so large a sprite", art);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 corner(area.min.x + column * step.x, area.max.y - (row + 1) * step.y);
            const Rect whole{corner, corner + step};
            const Rect shown = whole.Intersection(area.Grown(0.001f));
            // The fractions are those of the uncropped tile, so art at the edge is cut off and not
            // squeezed.
            list.AddArt(picture, shown.Scaled(Flip()), kWhite,
                        {whole.FractionAt(shown.min), whole.FractionAt(shown.max)});
        }
    }
}

void Sprite::Lint() {
    if (!art.empty()) Art::Find(art);
}
