// OsnovaNaMesto.cpp -- the local position kept and restored.
#include "utility/OsnovaNaMesto.h"

#include "platform/core/Transform.h"

void OsnovaNaMesto::Awake() { start_pos_osnovi = transform().localPosition(); }

void OsnovaNaMesto::OsnovaNA() { transform().SetLocalPosition(start_pos_osnovi); }
