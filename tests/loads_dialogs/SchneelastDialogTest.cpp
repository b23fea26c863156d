// The snow dialog driven by the scripted user.
#include "LoadDialogTestSupport.h"
