/*
 * Hands a volume's camera height to both heroes if kyoAndDd is set, otherwise to the one who
 * entered; isKyo admits Kyo but does not keep DD out.
 */
#include "chapters/ch07_08/forest/following07.h"

#include "interaction/body.h"
#include "platform/physics/shape.h"

void ChangeCameraYData07::OnTriggerEnter(Shape& other) {
    if (other.Owner().Name() != "Collider") return;
    if (kyoAndDd) {
        KYO_Character07::Get()->cameraTargetY = targetY;
        DD_Character07::Get()->cameraTargetY = targetY;
        return;
    }
    const int body = TriggerIDOf(other);
    if (body == kKyoBodyTrigger && isKyo) KYO_Character07::Get()->cameraTargetY = targetY;
    if (body == kDDBodyTrigger) DD_Character07::Get()->cameraTargetY = targetY;
}
