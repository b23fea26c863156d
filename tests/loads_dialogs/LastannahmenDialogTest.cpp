// The load-assumption dialog driven by the scripted user.
#include "LoadDialogTestSupport.h"
