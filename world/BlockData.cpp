// BlockData.cpp -- the fluid test of a cell.
#include "world/BlockData.h"

#include "world/Fluid.h"

bool BlockData::IsFluid() const { return dynamic_cast<const Fluid*>(block) != nullptr; }
