/*
 * Keeps textures from frame to frame and makes them on demand. For art, RasterFor picks a raster
 * for the wanted size and TileOf fills in its tiles, adding their cost to m_ArtBytes; images go
 * through TextureOf, outside that budget. Each use stamps an entry with m_Frame, and EndFrame
 * relies on those stamps to choose what to drop before it starts the next frame.
 */
#include "platform/render/texture_cache.h"

#include <algorithm>
#include <utility>

#include "platform/render/art.h"

namespace {

/// A size that holds for this many frames gets a raster of its own.
constexpr int kSettleFrames = 10;
/// Until then, a raster between these multiples of it will do.
constexpr float kSmallestStandIn = 0.85f;
constexpr float kLargestStandIn = 1.35f;
constexpr int kFramesToKeepImages = 600;
/// So that blank tiles count towards the budget too.
constexpr std::size_t kTileOverhead = 256;

std::size_t Cost(const Raster::Tile& tile) {
    return tile.texture.Bytes() + kTileOverhead;
}

// Tiles of a mirrored raster are numbered as they appear after mirroring, so the art is read from
// the opposite side and each row reversed. At a width of 600, tile 0 spans 0 to 257 and is read
// from 343 to 600.
Image RasterizeTile(const Raster& raster, glm::ivec2 index) {
    glm::ivec2 corner = Raster::ImageCorner(index);
    // An inner tile is 258 pixels across, its own 256 and one from each neighbour; the raster's
    // edge cuts the last one short.
    const glm::ivec2 size = glm::min((index + 1) * Raster::kTileSize + 1, raster.size) - corner;
    if (raster.mirrored) corner.x = raster.size.x - corner.x - size.x;
    Image image = raster.art->Rasterize(raster.size, corner, size);
    if (raster.mirrored) {
        for (int y = 0; y < image.Height(); ++y) {
            std::ranges::reverse(image.Edit().subspan(y * image.Width(), image.Width()));
        }
    }
    return image;
}

}  // namespace

Raster& TextureCache::RasterFor(const Art& art, glm::ivec2 size, bool mirrored) {
    const RasterKey key{&art, mirrored, size.x, size.y};
    if (const auto found = m_Rasters.find(key); found != m_Rasters.end()) return found->second;
    const int frames = m_Wanted[key] = m_WantedBefore[key] + 1;
    if (Raster* standIn = frames < kSettleFrames ? CloseTo(art, size, mirrored) : nullptr) return *standIn;
    return m_Rasters[key] = {&art, size, mirrored, {}};
}

Raster* TextureCache::CloseTo(const Art& art, glm::ivec2 size, bool mirrored) {
    // A wanted width of 100 accepts widths from 85 to 135.
    const glm::ivec2 least = glm::vec2(size) * kSmallestStandIn, most = glm::vec2(size) * kLargestStandIn;
    const auto end = m_Rasters.upper_bound({&art, mirrored, most.x, most.y});
    Raster* best = nullptr;
    for (auto at = m_Rasters.lower_bound({&art, mirrored, least.x, least.y}); at != end; ++at) {
        Raster& raster = at->second;
        // Keys sort by width before height, so the bounds of the search narrow the width only and
        // the height needs its own test.
        if (raster.size.y < least.y || raster.size.y > most.y) continue;
        if (!best || std::abs(raster.size.x - size.x) < std::abs(best->size.x - size.x)) best = &raster;
    }
    return best;
}

const Texture& TextureCache::TileOf(Raster& raster, glm::ivec2 index) {
    // A blank tile gets an entry too, with a null texture handle, so it is not rasterised again at
    // each use.
    const auto [at, isNew] = raster.tiles.try_emplace({index.x, index.y});
    Raster::Tile& tile = at->second;
    if (isNew) {
        tile.texture = Texture(m_Renderer, RasterizeTile(raster, index));
        m_ArtBytes += Cost(tile);
        m_LastRasterized = m_Frame;
    }
    tile.lastUsed = m_Frame;
    return tile.texture;
}

void TextureCache::Prepare(Raster& raster, glm::ivec2 index) {
    if (m_LastRasterized != m_Frame) TileOf(raster, index);
}

const Texture& TextureCache::TextureOf(const std::shared_ptr<const Image>& image) {
    Upload& upload = m_Uploads[image.get()];
    // The key is a bare address, which a new image may take over from a freed one; the expired
    // pointer tells them apart. A new entry starts out expired, so it is filled here as well.
    if (upload.image.expired() || upload.revision != image->Revision()) {
        upload = {image, image->Revision(), m_Frame, Texture(m_Renderer, *image)};
    }
    upload.lastUsed = m_Frame;
    return upload.texture;
}

void TextureCache::EndFrame() {
    // Eviction comes before the frame number moves on, since it spares the tiles stamped with the
    // current one, and before the sweep that removes rasters left without tiles.
    if (m_ArtBytes > m_Budget) Evict();
    std::erase_if(m_Rasters, [](const auto& entry) { return entry.second.tiles.empty(); });
    std::erase_if(m_Uploads, [this](const auto& entry) {
        return entry.second.image.expired() || m_Frame - entry.second.lastUsed > kFramesToKeepImages;
    });
    m_WantedBefore = std::exchange(m_Wanted, {});
    ++m_Frame;
}

// Drops tiles by the frame of their last use, oldest first, and all tiles of one frame together.
// With a budget of 80 MiB, it stops once 60 or less remain.
void TextureCache::Evict() {
    std::map<int, std::size_t> bytesByFrame;
    for (const auto& [key, raster] : m_Rasters) {
        for (const auto& [index, tile] : raster.tiles) bytesByFrame[tile.lastUsed] += Cost(tile);
    }
    // Going well below the budget makes this rare. What is on screen stays, whatever it costs.
    int newestDropped = -1;
    for (const auto& [frame, bytes] : bytesByFrame) {
        if (frame == m_Frame || m_ArtBytes <= m_Budget * 3 / 4) break;
        m_ArtBytes -= bytes;
        newestDropped = frame;
    }
    for (auto& [key, raster] : m_Rasters) {
        std::erase_if(raster.tiles, [&](const auto& entry) { return entry.second.lastUsed <= newestDropped; });
    }
}
