/// The textures of one painter. Art is rasterised at the size it is shown, in tiles, so that a backdrop the length of
/// a street costs only what is in view; what has not been drawn for longest makes room for the new.
#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include <glm/common.hpp>

#include "platform/render/texture.h"

class Art;

/// One art at one size.
struct Raster {
    static constexpr int kTileSize = 256;

    struct Tile {
        Texture texture;
        int lastUsed = 0;
    };

    const Art* art = nullptr;
    glm::ivec2 size{0};
    bool mirrored = false;
    std::map<std::pair<int, int>, Tile> tiles;

    /// Where a tile's image starts. It repeats a pixel of each neighbour, so that smooth scaling shows no seam.
    static glm::ivec2 ImageCorner(glm::ivec2 index) { return glm::max(index * kTileSize - 1, 0); }
};

class TextureCache {
public:
    /// A phone shares its memory with much else, and with this the whole game keeps well within 200 MiB. What is on
    /// screen stays whatever it costs, so a tight budget only means drawing again the art that comes back into view.
    static constexpr std::size_t kDefaultBudget = std::size_t{80} << 20;

    explicit TextureCache(SDL_Renderer& renderer, std::size_t budget = kDefaultBudget)
        : m_Renderer(renderer), m_Budget(budget) {}

    /// The raster of that size; but while the size keeps changing, as in a zoom, one that is close enough.
    Raster& RasterFor(const Art& art, glm::ivec2 size, bool mirrored);
    const Texture& TileOf(Raster& raster, glm::ivec2 index);
    /// Makes a tile that is about to come into view, unless this frame has made one already.
    void Prepare(Raster& raster, glm::ivec2 index);
    const Texture& TextureOf(const std::shared_ptr<const Image>& image);

    /// Textures stay valid until this is called.
    void EndFrame();
    std::size_t ArtBytes() const { return m_ArtBytes; }

private:
    using RasterKey = std::tuple<const Art*, bool, int, int>;

    struct Upload {
        std::weak_ptr<const Image> image;
        unsigned revision = 0;
        int lastUsed = 0;
        Texture texture;
    };

    Raster* CloseTo(const Art& art, glm::ivec2 size, bool mirrored);
    void Evict();

    SDL_Renderer& m_Renderer;
    std::size_t m_Budget;
    std::size_t m_ArtBytes = 0;
    int m_Frame = 0;
    int m_LastRasterized = -1;
    std::map<RasterKey, Raster> m_Rasters;
    /// For how many frames in a row each missing size has been asked for.
    std::map<RasterKey, int> m_Wanted, m_WantedBefore;
    std::unordered_map<const Image*, Upload> m_Uploads;
};
