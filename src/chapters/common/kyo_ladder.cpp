/*
 * Gives Kyo's listener this object's name on start; Kyo must be registered by then.
 */
#include "chapters/common/kyo_ladder.h"

#include "chapters/common/kyo_listener.h"
#include "core/ids.h"
#include "core/scene_controller.h"
#include "heroes/character.h"

void KyoLadder::OnStart() {
    SceneController::Get().GetCharacterByID(kKyo)->Sibling<KyoListener>()->AddLadder(Owner().Name());
}
