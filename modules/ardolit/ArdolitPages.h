#pragma once
// The builder of the fire-protection doors.
#include "wizard/ModulePages.h"

ModulePages MakeArdolitPages();
