#pragma once
// The builder of the lamella spans.
#include "wizard/ModulePages.h"

ModulePages MakeLamellePages();
