#pragma once
// The builder of the thermal expansion.
#include "wizard/ModulePages.h"

ModulePages MakeWaermedehnungPages();
