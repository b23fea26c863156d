#pragma once
// The explanatory pictures of the load assumptions, each a small modal dialog.

// "Wind am Gebäude": wind pressure and suction on a building and its dimensions.
void RunDialogInfo();
// "Definitionen": the definitions of the building dimensions.
void RunDialogInfo2();
// "Auflager": the kinds of supports of a member.
void RunDialogInfoLager();
