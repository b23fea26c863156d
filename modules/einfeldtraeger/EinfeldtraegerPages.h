#pragma once
// The builders of the single-span modules: facade posts and transoms, window and door posts
// and transoms.
#include "wizard/ModulePages.h"

ModulePages MakePfostenFassadePages();
ModulePages MakeRiegelFassadePages();
ModulePages MakePfostenFensterTuerPages();
ModulePages MakeRiegelFensterTuerPages();
