// CatchingType.h -- what a catch rig catches: a beaten bot's creature in battle, or a wild one.
#pragma once

enum class CatchingType { battle = 0, in_world = 1 };
