#pragma once

#include "game/interface/kit/Node.h"

/// A burst of that many scraps of paper from the middle of its parent, for when its `ParticleSystem` is played.
Kit::Node Confetti(int count, float speed = 260);
