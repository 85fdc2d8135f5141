// TypeMoblet.h -- the fighter kind a species fights as.
#pragma once

// mili: melee; medium: cone attack and shield; range: fireballs. The numbers are the stored ones.
enum class TypeMoblet : int { mili = 0, medium = 1, range = 2 };
