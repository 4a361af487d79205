/*
 * Moves `cc` by a velocity that gravity keeps increasing, and toggles the target frame rate
 * between 30 and 60.
 */
#include "heroes/wf_test.h"

#include "platform/host/host.h"

void WFTest::Rate() {
    int& rate = Use<Host>().targetFrameRate;
    rate = rate == 30 ? 60 : 30;
}

void WFTest::Step() {
    velocity += gravity * Time::Delta();
    cc->Move(velocity * Time::Delta());
}
