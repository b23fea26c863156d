#pragma once
// The position classes that project files may name.

// Makes sure every position class can be created by its name (idempotent).
void RegisterPositionClasses();
