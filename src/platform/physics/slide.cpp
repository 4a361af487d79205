#include "platform/physics/slide.h"

#include <algorithm>

namespace {

/// Positions are stored as floats, so far from the origin a resting gap comes back this much off.
constexpr double kSlack = 2e-4;
/// The upward part of the steepest walkable normal: 45°, and a little to spare.
constexpr double kWalkable = 0.70;
/// A motion this close to parallel with a surface does not run into it.
constexpr double kGrazing = 1e-5;
constexpr double kNoMove = 1e-7;
constexpr double kEndlessDepth = 1000;
constexpr int kMaxSlides = 4;
constexpr int kMaxApproaches = 16;

struct Hit {
    double distance;
    glm::dvec2 normal;
};

class Slider {
public:
    Slider(const Volume& capsule, std::span<const Volume> obstacles) : m_Capsule(capsule), m_Obstacles(obstacles) {}

    SlideResult Run(const glm::dvec2& motion) {
        for (int pass = 0; pass < kMaxSlides && PushOut(); ++pass) {
        }
        Walk(motion.x);
        RiseOrFall(motion.y);
        // The game compares a blocked axis with exactly 0, so rounding in the normals must not show.
        m_Result.moved *= glm::dvec2(glm::greaterThan(glm::abs(m_Result.moved), glm::dvec2(kNoMove)));
        return m_Result;
    }

private:
    Hit GapTo(Volume obstacle, const glm::dvec2& ahead) const {
        Volume capsule = m_Capsule;
        capsule.center += glm::dvec3(m_Result.pushed + m_Result.moved + ahead, 0);
        obstacle.core.z = kEndlessDepth;
        const Gap gap = GapBetween(capsule, obstacle);
        return {gap.distance, gap.normal};
    }

    bool PushOut() {
        bool pushed = false;
        for (const Volume& obstacle : m_Obstacles) {
            const Hit gap = GapTo(obstacle, {0, 0});
            if (gap.distance >= kSkin / 2) continue;
            const double depth = kSkin - gap.distance;
            // Ground lifts straight up, so that being set down in a slope does not shift anyone sideways.
            m_Result.pushed += gap.normal.y >= kWalkable ? glm::dvec2(0, depth / gap.normal.y) : gap.normal * depth;
            pushed = true;
        }
        return pushed;
    }

    /// Advances to the plane at the obstacle's nearest point, again and again; a flat face takes one such step.
    std::optional<Hit> Sweep(const Volume& obstacle, const glm::dvec2& direction, double length) const {
        double travelled = 0;
        for (int step = 0; travelled < length; ++step) {
            const Hit gap = GapTo(obstacle, direction * travelled);
            const double closing = -glm::dot(direction, gap.normal);
            if (closing < kGrazing) break;
            if (gap.distance < kSkin + kSlack || step == kMaxApproaches) return Hit{travelled, gap.normal};
            travelled += (gap.distance - kSkin) / closing;
        }
        return std::nullopt;
    }

    /// Moves as far as the way is free and tells what ended the move.
    std::optional<Hit> Advance(const glm::dvec2& direction, double length) {
        std::optional<Hit> first;
        for (const Volume& obstacle : m_Obstacles) {
            const std::optional<Hit> hit = Sweep(obstacle, direction, length);
            if (!hit) continue;
            // Of two things touched at once, the one that stands more squarely in the way counts.
            if (!first || hit->distance < first->distance ||
                (hit->distance == first->distance && glm::dot(direction, hit->normal - first->normal) < 0)) {
                first = hit;
            }
        }
        m_Result.moved += direction * (first ? first->distance : length);
        return first;
    }

    void Walk(double dx) {
        const double side = dx < 0 ? -1 : 1;
        glm::dvec2 direction(side, 0);
        double left = std::abs(dx);
        for (int slide = 0; slide < kMaxSlides && left > 0; ++slide) {
            const std::optional<Hit> hit = Advance(direction, left / std::abs(direction.x));
            if (!hit || hit->normal.y < kWalkable) return;
            left -= hit->distance * std::abs(direction.x);
            direction = side * glm::dvec2(hit->normal.y, -hit->normal.x);
        }
    }

    void RiseOrFall(double dy) {
        const glm::dvec2 wanted(0, dy < 0 ? -1 : 1);
        glm::dvec2 direction = wanted;
        double left = std::abs(dy);
        for (int slide = 0; slide < kMaxSlides && left > 0; ++slide) {
            const std::optional<Hit> hit = Advance(direction, left);
            if (!hit || -glm::dot(wanted, hit->normal) >= kWalkable) return;
            // Too steep to stand on: slip along it.
            const glm::dvec2 along = wanted - hit->normal * glm::dot(wanted, hit->normal);
            left = (left - hit->distance) * glm::length(along);
            direction = glm::normalize(along);
        }
    }

    const Volume& m_Capsule;
    std::span<const Volume> m_Obstacles;
    SlideResult m_Result;
};

}  // namespace

SlideResult SlideCapsule(const Volume& capsule, const glm::dvec2& motion, std::span<const Volume> obstacles) {
    return Slider(capsule, obstacles).Run(motion);
}
