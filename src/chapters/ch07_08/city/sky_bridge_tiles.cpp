/*
 * Carries the heroes on tiles moved by clips. A ride boards the heroes onto the tile, lets the
 * clip move it, and sets them down in the method that marks the clip's end. The intro and border
 * objects are switched along the way, so the order of the calls decides what the player can touch
 * and where he can walk.
 */
#include "chapters/ch07_08/city/sky_bridge_tiles.h"

#include "chapters/common/progress.h"
#include "chapters/common/riding.h"
#include "interaction/animation_state_listener.h"
#include "interaction/skeleton_animation.h"

namespace {

constexpr const char* kHorizontalSlide = "SkyBridgeHorizontalTile1";
constexpr const char* kVerticalDrop = "SkyBridgeVerticalTile2";
constexpr int kPastTheSkyBridge = 5;

/// The tile's own picture goes dim.
void FadeTile(Object& tile) {
    tile.Child("Tile")->Get<SkeletonAnimation>()->stateListener->ChangeToState("off");
}

}  // namespace

void AniSkyBridgeVerticalTile::PreFall() {
    intro->SetActive(false);
    // Whatever clip was playing stops before the heroes board, and the tile waits for Fall to play
    // the drop.
    m_Ani->Stop();
    Board(Owner());
    tooHeigh->SetActive(false);
}

void AniSkyBridgeVerticalTile::Fall() {
    m_Ani->Play(kVerticalDrop);
    border->SetActive(true);
}

void AniSkyBridgeVerticalTile::CanInteract(int interact) {
    intro->SetActive(interact == 1);
}

void AniSkyBridgeVerticalTile::FallEnd() {
    Alight();
}

void AniSkyBridgeVerticalTile::SetBorderActive(bool active) {
    border->SetActive(active);
}

void AniSkyBridgeHorizontalTile::PreMove() {
    m_HasInteracted = true;
    intro->SetActive(false);
    // Speed 0 holds the slide where it is while the heroes board; Move sets it back to 1 and the
    // same clip runs on.
    m_Ani->SetSpeed(kHorizontalSlide, 0);
    Board(Owner());
    vTile->border->SetActive(false);
}

void AniSkyBridgeHorizontalTile::Move() {
    m_Ani->SetSpeed(kHorizontalSlide, 1);
    border->SetActive(true);
}

void AniSkyBridgeHorizontalTile::CanInteract(int interact) {
    intro->SetActive(interact == 1);
}

void AniSkyBridgeHorizontalTile::MoveEnd() {
    // A slide without riders also ends here. Unguarded, it would stop the clip and show intro2
    // before anyone had boarded.
    if (!m_HasInteracted) return;
    m_Ani->Stop();
    Alight();
    intro2->SetActive(true);
}

void AniSkyBridgeHorizontalTile::Disapear() {
    FadeTile(Owner());
    StartRoutine(FloorDisableLater());
}

Routine AniSkyBridgeHorizontalTile::FloorDisableLater() {
    // The floor outlasts the start of the fading by a second, so it does not vanish from under
    // someone at once.
    co_await Seconds(1);
    FloorDisable();
}

void AniSkyBridgeHorizontalTile::FloorDisable() {
    Owner().Child("Floor")->SetActive(false);
}

void AniSkyBridgeFallTile::Fall() {
    Board(Owner());
    border->SetActive(true);
    m_Ani->PlayDefault();
}

void AniSkyBridgeFallTile::PreFall() {
    FadeTile(Owner());
}

void AniSkyBridgeFallTile::FallEnd() {
    Alight();
    StoreCheckpoint(kPastTheSkyBridge);
    Owner().Child("Border")->SetActive(false);
}
