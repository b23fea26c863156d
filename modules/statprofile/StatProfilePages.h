#pragma once
// The builder of the composite section values.
#include "wizard/ModulePages.h"

ModulePages MakeStatischeWertePages();
