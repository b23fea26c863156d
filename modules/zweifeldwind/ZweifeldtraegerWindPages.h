#pragma once
// The builder of the two-span member under wind suction and impact.
#include "wizard/ModulePages.h"

ModulePages MakeZweifeldtraegerWindPages();
