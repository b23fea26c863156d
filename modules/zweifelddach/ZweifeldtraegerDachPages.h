#pragma once
// The builder of the two-span roof member.
#include "wizard/ModulePages.h"

ModulePages MakeZweifeldtraegerDachPages();
