#pragma once
/// The finale's vocabulary for its condition nodes, and their longer steps, in a source file for each place.
///
/// A use of something is the E press meant for its prompt while one of the named heroes stands in its open trigger;
/// unlike elsewhere in the game it asks nothing of control or ground, since Jamie flies and the story often holds the
/// heroes while the player taps.

#include <initializer_list>
#include <string>

#include "chapters/common/conditions.h"
#include "chapters/common/kyo_ladders.h"
#include "platform/scene/maths.h"

class CameraController;
class Jamie_Character10;
class KYO_Character10;
class TommyAnimationStateListener;

namespace Finale {

// finale_steps.cpp

KYO_Character10& Kyo();
Jamie_Character10& Jamie();
bool HoldsAny(int zone, std::initializer_list<Who> heroes);
/// E meant for the prompt `zone`, with one of the heroes in its trigger.
bool Uses(int zone, std::initializer_list<Who> heroes);
/// E with one of the heroes in the trigger, whatever prompt the press came from.
bool Touches(int zone, std::initializer_list<Who> heroes);
/// Kyo, of this chapter, under control and on the ground.
bool KyoReady();
bool KyoHolds(int item);
bool JamieHolds(int item);
bool JamieIsCurrent();
TommyAnimationStateListener& Tommy();
/// What the question of Jamie's form has been answered with; none while it has never been asked.
int JamiesChoice();
void ForgetJamiesChoice();
/// The pencil that Tommy was given, or none.
std::string GivenPencil();
/// Jamie or Kyo in the trigger: it closes, and the story goes on. Optionally stops a walk to a tap there.
bool FiresAt(int zone, bool stopWalking = false);

CameraController& Camera();
/// The place's own dark: the lamps of the hall are off.
void LightsOut();
/// The hud's switch button is the one on the head panel; its caption may be hidden.
void RefreshSwitchButton(bool hideCaption);
void StartQuake();
void StopQuake();
/// Puts Jamie's target there, and her with it if asked.
void PlaceJamieTarget(Vec3 at, bool andJamie);
/// Every way into the finale starts with no choice of Jamie's form made; an old ending's must not carry over.
void ForgetJamiesForm();

// warehouse_steps.cpp

/// The warehouse's two ladders. Standing at the ends of both at once, he takes the second.
const KyoLadders& Ladders();
/// The three heroes ride the opening's clip, down from where DD helped them, and are let go after it.
void StartInWarehouse();
void HelpedDown();
/// Jamie has answered the offer to pick Kyo up.
bool JamieTakesKyo();
void KyoLeavesJamiesArms();
void ResumeInStorageRoom();

// house_steps.cpp

/// The design paper lies fixed on the engineer's desk until the strong box is open.
bool IsPaperFixed();
bool IsDesignPaperPicked();
/// The engineer comes out for the design paper, if a hero carries it out of the house.
void BringEngineerForPaper();
/// Whether the player asks Jamie, under control, to pick something up. If so it is noted for her listener.
bool JamieReachesForItem();
/// Whether the player asks Kyo to pick something up. If so it is noted for his listener; the litter-bin robot comes
/// after him at once for the screw.
bool KyoReachesForItem();
bool JamieMayDiscard();
void ResumeInHouse();
void GoIntoMemoryCity();
void ResumeInMemoryCity();

/// Human Jamie walks after Kyo, and he after her; the storage room shakes again.
void BackToStorageRoomAsHuman();

// factory_steps.cpp

/// Kyo and the fallen DD slide down the slope into the ruins on Kyo's sleigh, the camera close behind.
void SlideIntoRuins();
/// At the foot of the slope Kyo and the fallen DD come to rest: off the sleigh, upright, and Kyo on his wheels again.
void RestAtTheFootOfTheSlope();
/// Kyo rides the shuttle bus to the factory: he leaves whatever he carries, and is out of the picture meanwhile.
void RideToFactory();
void ResumeInFactory();
/// Kyo, the remembered DD and Jamie drop into the ruins on the fall's clip, the camera riding it.
void FallIntoRuins();
/// Returns whether the fall is over; if so, they are let go.
bool FallIsOver();

// laboratory_steps.cpp

void FrameLaboratory();
void BackToStorageRoomAsRobot();
void LightUpHuman();
void PrepareForCorridor();
void FadeCorridorDialog();
/// The gramophone's music is heard clearly again once the heroes are back downstairs.
void ClearGramophoneMusic();
/// The end of the game.
void GoToMainMenu();
void ResumeInCorridor();
/// The corridor as a resume finds it: Jamie fixed, the switch button bare, no quake, no reminder.
void SetUpCorridor();
/// Kyo reaches the corridor: DD's part goes from his hand into the printer, and the choice is to be made again.
void EnterCorridor();
void LetHumanOutOfLaboratory();

}  // namespace Finale
