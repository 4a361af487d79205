#pragma once
/// Jamie in the snow: she talks seated, is carried freezing in Kyo's hand, is blown away by the storm and flies back,
/// and pulls at DD when he collapses by the fire. She has no sleep of her own in this chapter.

#include "chapters/common/jamie_listener.h"

class Jamie_AnimationStateListener09 : public ChattyJamieListener {
public:
    Jamie_AnimationStateListener09();
};
