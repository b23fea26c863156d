#pragma once
// The builder of the transom under glass load.
#include "wizard/ModulePages.h"

ModulePages MakeRiegelGlaslastPages();
