#include "loads/InfoPictures.h"

void RunDialogInfo() {}
void RunDialogInfo2() {}
void RunDialogInfoLager() {}
