#pragma once
// The builder of the rafter of a sloped glazed roof.
#include "wizard/ModulePages.h"

ModulePages MakeSchraegdachPages();
