/*
 * Restarts the fade and growth of a pooled ring together; `Complete` must be called to give it
 * back.
 */
#include "interface/ui_circle.h"

#include "platform/scene/pool.h"
#include "platform/ui/tween.h"

void UI_Circle::OnCreate() {
    m_Ta = Sibling<AlphaTween>();
    m_Ts = Sibling<ScaleTween>();
    m_Pool = Pool::Named("Circle");
}

void UI_Circle::Play() {
    m_Ta->Restart();
    m_Ts->Restart();
}

void UI_Circle::Complete() {
    m_Pool->Despawn(Owner());
}
